/*
 * Decides whose voice speaks a line at the table. Speak looks up the first word: an action shown
 * at a seat goes to that player, as long as the hand's allowance lasts, and other lines are read
 * by the named speaker through the table's matchers. Balloons come back to Speak without a seat.
 * The allowances and the seats' voices live in the shared ChainState, which the constructor sets
 * up and StartHand resets for each hand.
 */
#include "common/speech/table_speech.h"

#include <algorithm>
#include <utility>

#include "common/speech/speech.h"
#include "platform/ascii.h"
#include "services/seat_voices.h"

namespace krav {
namespace {

constexpr bool TakenInTurns(SeatAction action) {
  return action == SeatAction::Call || action == SeatAction::Raise || action == SeatAction::Fold;
}

}  // namespace

TableVoices RingTableVoices() { return {.matchers = {MatchHandWords, MatchBlindWords}}; }

TableVoices StudVoices() {
  return {.matchers = {MatchHandWords, MatchAnteWords},
          .seats = 7,
          .seatsTakeTurns = false,
          .panelLeft = 247};
}

TableVoices SatelliteVoices() {
  // The satellite's own talk comes first, so that it wins where a later matcher knows the same
  // word.
  return {.matchers = {MatchSatelliteTalk, MatchHandWords, MatchBlindWords}};
}

TableVoices ChampionshipVoices() {
  return {
      .matchers = {MatchChampionshipTalk, MatchHandWords, MatchBlindWords, MatchAnnouncerPhrases},
      .hasAnnouncer = true};
}

TableSpeech::TableSpeech(Services& services, TableVoices voices)
    : services_(services), voices_(std::move(voices)) {
  SeatVoicesSetup(services_.state, voices_.seats);
}

void TableSpeech::StartHand() { HandVoiceReset(services_.state); }

void TableSpeech::Speak(Seat seat, std::string_view speaker, std::string_view text) {
  std::string sentence = UpperCase(TrimmedLeft(text));
  // The whole line shrinks to one word, because only the first word is looked up below. With an
  // announcer, a line that has "THE" anywhere in it is left as it is.
  if (Contains(sentence, "ALL IN") && !(voices_.hasAnnouncer && Contains(sentence, "THE"))) {
    sentence = "ALLIN";
  }

  const std::optional<SeatAction> action = VoiceDictionaryLookup(FirstWord(sentence)).action;
  // A refused action is not passed on to the dealer: the line goes unspoken.
  if (action && !SeatPhraseAllowed(seat, *action)) return;
  if (action && seat != kNoSeat) {
    SpeakAsSeat(seat, sentence);
  } else {
    SpeakSentence(services_, speaker, sentence, voices_.matchers);
  }
}

void TableSpeech::DealerSays(std::string line, int mouthMoves) {
  SpeechBalloon({services_.state.dealerName, {std::move(line)}, mouthMoves});
}

void TableSpeech::SpeechBalloon(const Speech& speech) {
  ShowBalloon(services_, speech, voices_.panelLeft,
              [&](std::string_view line) { Speak(kNoSeat, speech.speaker, line); });
}

bool TableSpeech::SeatPhraseAllowed(Seat seat, SeatAction action) {
  ChainState& state = services_.state;
  int& left = state.actionClipsLeft[ActionCodeIndex(action)];
  if (!state.actionClipsEnabled || left == 0) return false;
  // With a parity of 0, seats 0, 2 and 4 may announce a call, and seats 1, 3 and 5 may not. Other
  // actions are not held to turns.
  if (voices_.seatsTakeTurns && TakenInTurns(action) && seat % 2 != state.actionClipParity) {
    return false;
  }
  // Counted down only when every test is passed, so a refusal costs nothing.
  --left;
  return true;
}

// The player names the action, and the dealer the amount.
void TableSpeech::SpeakAsSeat(Seat seat, std::string_view sentence) {
  // A word that is neither action nor amount stays silent, as the matchers are not asked here.
  WordByWord(sentence, [&](std::string_view word, std::string_view) {
    const DictionaryEntry entry = VoiceDictionaryLookup(word);
    if (entry.action) PlaySeatPhrase(seat, *entry.action);
    if (entry.amount) SpeakNumber(services_.sound, services_.state.dealerName, word);
    return entry.words;
  });
}

void TableSpeech::PlaySeatPhrase(Seat seat, SeatAction action) {
  ChainState& state = services_.state;
  if (!state.digitizedActive) return;
  const std::string clip = PhraseClipName(state.seatVoiceCodes.at(seat), action);
  // A clip among the last six played is left out, and is not noted again. The dealer still reads
  // the amount.
  if (clip.empty() || std::ranges::count(recentPhraseClips_, clip) > 0) return;
  recentPhraseClips_[recentPhraseIndex_] = clip;
  // Wraps from 5 to 0, so that the next clip overwrites the oldest.
  recentPhraseIndex_ = (recentPhraseIndex_ + 1) % recentPhraseClips_.size();
  PlayPhraseClip(services_.sound, clip);
}

}  // namespace krav
