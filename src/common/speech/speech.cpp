/*
 * Turns a shown text into queued clips. SpeakSentence walks the text word by word, and Say offers
 * each word to the matchers until one knows it; the match names a clip or a number, and tells how
 * many words the walk may pass over. A number is first read into a value, which SpeakValue then
 * breaks down into the few clips there are.
 */
#include "common/speech/speech.h"

#include <utility>

#include "common/text/money_text.h"
#include "platform/ascii.h"

namespace krav {
namespace {

// The answer to a word that nobody has recorded.
constexpr std::string_view kUnknownWord = "Huh";

// Largest first, as SpeakValue takes each magnitude off before it tries the next.
constexpr std::pair<int, std::string_view> kMagnitudes[] = {
    {1'000'000, "million"}, {1000, "thousand"}, {100, "hundred"}};
constexpr Money kLargestSpoken = 999'999'999;

Money ValueOf(std::string_view number) {
  Money value = 0;
  // Whatever is no digit is skipped, so "$1,25O" gives 1250.
  for (const char digit : LetterOToZero(std::string(number))) {
    if (IsDigit(digit)) value = std::min(value * 10 + (digit - '0'), kLargestSpoken);
  }
  return value;
}

// There are clips for 1 to 20, for the tens and for the magnitudes.
void SpeakValue(Sound& sound, std::string_view speaker, Money value) {
  for (const auto& [magnitude, clip] : kMagnitudes) {
    if (value < magnitude) continue;
    // How many there are is spoken by the same rules: 12,345 becomes "12", "thousand", "3",
    // "hundred", "40", "5".
    SpeakValue(sound, speaker, value / magnitude);
    sound.SpeakClip(speaker, clip);
    value %= magnitude;
  }
  // The value is below 100 by now. 20 has a clip of its own, and 0 is silent.
  if (value > 20) {
    sound.SpeakClip(speaker, std::to_string(value - value % 10));
    value %= 10;
  }
  if (value > 0) sound.SpeakClip(speaker, std::to_string(value));
}

// Returns how many words were said.
int Say(Sound& sound, std::string_view speaker, const Utterance& said, const Matchers& matchers) {
  for (const Matcher matcher : matchers) {
    const std::optional<VoiceMatch> match = matcher(said);
    if (!match) continue;
    if (match->number) {
      SpeakNumber(sound, speaker, match->clip);
    } else {
      sound.SpeakClip(match->speaker.empty() ? speaker : match->speaker, match->clip);
    }
    return match->words;
  }
  sound.SpeakClip("", kUnknownWord);
  return 1;
}

}  // namespace

void SpeakSentence(Services& services, std::string_view speaker, std::string_view text,
                   const Matchers& matchers) {
  const std::string name = UpperCase(speaker);
  WordByWord(text, [&](std::string_view word, std::string_view sentence) {
    return Say(services.sound, speaker, {name, word, sentence}, matchers);
  });
}

void SpeakNumber(Sound& sound, std::string_view speaker, std::string_view number) {
  SpeakValue(sound, speaker, ValueOf(number));
}

void WordByWord(std::string_view text,
                const std::function<int(std::string_view word, std::string_view sentence)>& say) {
  const std::string whole = UpperCase(TrimmedLeft(text)) + ' ';
  int alreadySaid = 0;
  for (std::string_view sentence = whole; !sentence.empty(); --alreadySaid) {
    const std::string_view word = FirstWord(sentence);
    // After a match of three words the next two pass in silence. `say` must return at least 1: a 0
    // would take the count below zero, and the rest of the text would go unsaid.
    if (alreadySaid == 0) alreadySaid = say(word, sentence);
    sentence = TrimmedLeft(sentence.substr(word.size()));
  }
}

}  // namespace krav
