// The voices of the computer players, and the allowances that keep their remarks occasional.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/chain_state.h"
#include "services/sound.h"

namespace krav {

// Gives every seat a character but the middle one, where the human sits.
void SeatVoicesSetup(ChainState& state, int seats);
void HandVoiceReset(ChainState& state);

// What a word means in a player's announcement: an action, an amount, or nothing.
struct DictionaryEntry {
  std::optional<SeatAction> action;
  bool amount = false;
  int words = 1;  // how many the action's phrase stands for, counting this one
};
DictionaryEntry VoiceDictionaryLookup(std::string_view word);

constexpr std::size_t ActionCodeIndex(SeatAction action) {
  return static_cast<std::size_t>(action);
}

// The character's next way of announcing an action, such as "hkcall2". Empty for the human.
std::string PhraseClipName(SeatVoice& voice, SeatAction action);
bool PlayPhraseClip(Sound& sound, std::string_view clip);

}  // namespace krav
