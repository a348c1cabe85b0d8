// The talk at a poker table. The dealer reads out what is shown, and now and then a player
// announces an action in words of their own.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/speech/balloon.h"
#include "common/speech/matchers.h"
#include "common/table/seats.h"
#include "services/services.h"

namespace krav {

// Where the tables differ in their talk.
struct TableVoices {
  Matchers matchers;
  int seats = kMaxSeats;
  // Whether odd and even seats take turns, hand by hand, to announce their calls, raises and folds.
  bool seatsTakeTurns = true;
  // The announcer's "all in the money" is no all-in.
  bool hasAnnouncer = false;
  int panelLeft = kBalloonPanelLeft;
};

TableVoices RingTableVoices();  // limit hold'em and Omaha
TableVoices StudVoices();
TableVoices SatelliteVoices();
TableVoices ChampionshipVoices();

class TableSpeech {
 public:
  // Seats the players' voices.
  TableSpeech(Services& services, TableVoices voices);

  void StartHand();

  // What is shown at a seat, such as " Raise $2O " or " Pair K's ".
  void Speak(Seat seat, std::string_view text) { Speak(seat, services_.state.dealerName, text); }
  void Speak(Seat seat, std::string_view speaker, std::string_view text);

  // DealerSays("Blinds, please", 2), in a balloon.
  void DealerSays(std::string line, int mouthMoves);
  void SpeechBalloon(const Speech& speech);

 private:
  // Uses up one of the hand's allowances if it is.
  bool SeatPhraseAllowed(Seat seat, SeatAction action);
  void SpeakAsSeat(Seat seat, std::string_view sentence);
  void PlaySeatPhrase(Seat seat, SeatAction action);

  Services& services_;
  TableVoices voices_;
  std::array<std::string, 6> recentPhraseClips_;
  std::size_t recentPhraseIndex_ = 0;
};

}  // namespace krav
