// Speaking a text that is shown. The clips are queued, and play while the program goes on.
#pragma once

#include <functional>
#include <string_view>

#include "common/speech/matchers.h"
#include "services/services.h"

namespace krav {

// SpeakSentence(services, "Alice", "No messages", {MatchStaffPhrases});
void SpeakSentence(Services& services, std::string_view speaker, std::string_view text,
                   const Matchers& matchers);

// Reads out "7", "1O" or "$1,25O".
void SpeakNumber(Sound& sound, std::string_view speaker, std::string_view number);

// Goes through a text in upper case. `say` gets a word and the sentence from that word on, and
// returns how many words it has said.
void WordByWord(std::string_view text,
                const std::function<int(std::string_view word, std::string_view sentence)>& say);

constexpr std::string_view FirstWord(std::string_view sentence) {
  return sentence.substr(0, sentence.find(' '));
}

}  // namespace krav
