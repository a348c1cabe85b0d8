/*
 * Chooses the recorded clip with which a seat announces an action, and sets how many such remarks
 * a hand allows. SeatVoicesSetup gives out the characters and starts the first hand through
 * HandVoiceReset, which moves on one hand at each call. An action's index picks both the row of
 * kPhrases and the seat's last take, so that table must keep the order of SeatAction.
 */
#include "services/seat_voices.h"

#include "platform/ascii.h"

namespace krav {
namespace {

// The characters of assets/voices/players.txt, clockwise from the dealer.
constexpr std::string_view kCharacters[] = {"hk", "mb", "dc", "rx", "jo", "sl", "vi", "wt"};
constexpr std::size_t kCharacterLetters = 2;
constexpr int kTakes = 2;

struct Phrase {
  std::string_view word;
  SeatAction action;
  int words = 1;
};
// Nobody needs telling how much a call is.
constexpr Phrase kPhrases[kSeatActions] = {
    {"CALL", SeatAction::Call, 2}, {"RAISE", SeatAction::Raise}, {"BET", SeatAction::Bet},
    {"ALLIN", SeatAction::AllIn},  {"FOLD", SeatAction::Fold},   {"LOSE", SeatAction::Lose},
    {"WON", SeatAction::Won},
};

// For hand after hand, in the order of SeatAction.
constexpr std::array<int, kSeatActions> kAllowances[] = {
    {1, 1, 0, 2, 0, 0, 1},
    {0, 1, 1, 2, 1, 1, 0},
    {1, 0, 0, 2, 1, 0, 1},
};

}  // namespace

void SeatVoicesSetup(ChainState& state, int seats) {
  const int human = (seats + 1) / 2;
  state.seatVoiceCodes = {};
  // With five seats the human is at 3, and seats 1, 2, 4 and 5 take hk, mb, dc and rx, as `next`
  // stands still at the human's.
  for (int seat = 1, next = 0; seat <= seats; ++seat) {
    if (seat != human) state.seatVoiceCodes.at(seat).character = kCharacters[next++];
  }
  state.actionClipsEnabled = state.voiceVolume > 0;
  state.voiceTableState = 0;
  HandVoiceReset(state);
}

void HandVoiceReset(ChainState& state) {
  const int hand = state.voiceTableState++;
  state.actionClipParity = hand % 2;
  state.actionClipsLeft = kAllowances[hand % std::size(kAllowances)];
}

DictionaryEntry VoiceDictionaryLookup(std::string_view word) {
  for (const Phrase& phrase : kPhrases) {
    if (phrase.word == word) return {.action = phrase.action, .words = phrase.words};
  }
  return {.amount = word.starts_with('$')};
}

std::string PhraseClipName(SeatVoice& voice, SeatAction action) {
  if (voice.character.empty()) return {};
  int& take = voice.lastTakes[ActionCodeIndex(action)];
  // Runs 0, 1, 2, 1: the first clip is take 1, and repeats alternate.
  take = take % kTakes + 1;
  return voice.character + LowerCase(kPhrases[ActionCodeIndex(action)].word) + std::to_string(take);
}

bool PlayPhraseClip(Sound& sound, std::string_view clip) {
  // The human's empty clip name gives an empty speaker, which SpeakClip answers with false.
  return sound.SpeakClip(clip.substr(0, kCharacterLetters), clip);
}

}  // namespace krav
