// Which recorded clip says a word. Each matcher knows one speaker's or one occasion's vocabulary;
// what the clips say is in assets/voices.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krav {

// A word about to be spoken. All three are in upper case, and words keep their punctuation.
struct Utterance {
  std::string_view speaker;
  std::string_view word;
  std::string_view sentence;  // from this word on
};

struct VoiceMatch {
  std::string clip;
  int words = 1;             // how many the clip says, counting this one
  bool number = false;       // `clip` is no clip, but a number to be read out
  std::string_view speaker;  // if the clip is another's than the one who was named
};

using Matcher = std::optional<VoiceMatch> (*)(const Utterance&);
// They are tried in order, and the first to know a word says it.
using Matchers = std::vector<Matcher>;

// The dealers, who speak a few words at a time.
std::optional<VoiceMatch> MatchHandWords(const Utterance& said);
std::optional<VoiceMatch> MatchBlindWords(const Utterance& said);
std::optional<VoiceMatch> MatchAnteWords(const Utterance& said);
std::optional<VoiceMatch> MatchChampionshipTalk(const Utterance& said);
std::optional<VoiceMatch> MatchSatelliteTalk(const Utterance& said);
std::optional<VoiceMatch> MatchHighCardMoves(const Utterance& said);
std::optional<VoiceMatch> MatchHighCardForButton(const Utterance& said);
std::optional<VoiceMatch> MatchRaceForChipsPhrases(const Utterance& said);
std::optional<VoiceMatch> MatchBlackjackPhrases(const Utterance& said);

// Everyone else, with one clip to a sentence.
std::optional<VoiceMatch> MatchAnnouncerPhrases(const Utterance& said);
std::optional<VoiceMatch> MatchHostPhrases(const Utterance& said);
std::optional<VoiceMatch> MatchChampionGreetings(const Utterance& said);
std::optional<VoiceMatch> MatchLakeTourPhrases(const Utterance& said);
std::optional<VoiceMatch> MatchShowPhrases(const Utterance& said);
std::optional<VoiceMatch> MatchStaffPhrases(const Utterance& said);
std::optional<VoiceMatch> MatchTravelPhrases(const Utterance& said);

}  // namespace krav
