// A player with a fixed style, who sees a hand through at any table, or a whole tournament with its
// interludes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/poker/card.h"
#include "support/playthrough.h"

namespace krav {

class PokerBot {
 public:
  enum class Style {
    Folds,  // or checks
    Calls,  // or checks
    Shoves,
    Picky,  // shoves any playable hand, but only the best over a raise
  };

  PokerBot(Playthrough& game, Style style);

  // Answers every wait until `done` holds or the run ends. Throws if that seems never to happen.
  void PlayUntil(const std::function<bool()>& done);
  // Up to the next menu between hands, or to the first wait of the standings, the champion's ending
  // or the casino.
  void PlayHand();
  // Until the player is back in the casino, or the run ends.
  void PlayToTheEnd();
  // A button that is on offer.
  void Choose(std::string_view label);

  // Every text that has been written, each between two bars.
  const std::string& transcript() const { return transcript_; }
  int timesSeen(std::string_view part) const;

 private:
  void Answer();
  void PlayCards();
  void Click(Point at);
  void Look();
  bool offers(std::string_view label) const;
  bool isAtTable() const;

  Playthrough& game_;
  Style style_;
  Cards held_ = Cards(2);
  std::string transcript_ = "|";
};

}  // namespace krav
