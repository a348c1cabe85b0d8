#include "common/speech/matchers.h"

#include <algorithm>
#include <span>

#include "common/speech/balloon.h"
#include "common/text/money_text.h"
#include "platform/ascii.h"

namespace krav {
namespace {

// No sentence of the game has more words.
constexpr int kWholeSentence = 10;

// A word and, where that is not enough, something that must follow anywhere in the sentence.
struct Keywords {
  std::string_view word;
  std::string_view later;

  bool Open(const Utterance& said) const {
    return said.word == word && Contains(said.sentence, later);
  }
};

struct Rule {
  Keywords keywords;
  std::string_view clip;  // empty when the clip is named after the word
  int words = 1;
};

// A clip of one speaker that is not named after its first word.
struct OwnClip {
  std::string_view speaker;
  Keywords keywords;
  std::string_view clip;
};

std::optional<VoiceMatch> FirstRule(std::span<const Rule> rules, const Utterance& said) {
  for (const Rule& rule : rules) {
    if (rule.keywords.Open(said)) {
      return VoiceMatch{std::string(rule.clip.empty() ? said.word : rule.clip), rule.words};
    }
  }
  return std::nullopt;
}

std::optional<VoiceMatch> WholeSentence(std::span<const Rule> rules, const Utterance& said) {
  std::optional<VoiceMatch> match = FirstRule(rules, said);
  if (match) match->words = kWholeSentence;
  return match;
}

// Whatever these speakers say is one clip, named after its first word but for the exceptions.
std::optional<VoiceMatch> AnySentence(std::span<const std::string_view> speakers,
                                      std::span<const OwnClip> exceptions, const Utterance& said) {
  if (said.word.empty() || std::ranges::count(speakers, said.speaker) == 0) return std::nullopt;
  const auto own = std::ranges::find_if(exceptions, [&](const OwnClip& exception) {
    return exception.speaker == said.speaker && exception.keywords.Open(said);
  });
  return VoiceMatch{std::string(own == exceptions.end() ? said.word : own->clip), kWholeSentence};
}

// K'S is the clip Ks, and 1O'S the clip 10s.
std::optional<VoiceMatch> PluralRank(std::string_view word) {
  const std::size_t ending = word.find("'S");
  if (ending == std::string_view::npos) return std::nullopt;
  return VoiceMatch{LetterOToZero(std::string(word.substr(0, ending))) + "s"};
}

std::optional<VoiceMatch> Numeral(std::string_view word) {
  if (word.empty() || !IsDigit(word.front())) return std::nullopt;
  return VoiceMatch{.clip = std::string(word), .number = true};
}

constexpr Rule kNoSmallBlind = {{"NO"}, "no", 3};
constexpr Rule kChangeDecks = {{"CHANGE"}, "change", 2};
constexpr Rule kFiveMinutes = {{"5", "MINUTE"}, "min", 2};
constexpr Rule kAceOfSpades = {{"ACE"}, "ace", 3};

}  // namespace

std::optional<VoiceMatch> MatchHandWords(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"HIGH"}},
      {{"STRAIGHT"}, "str"},
      {{"ST."}, "str"},
      {{"FLUSH"}, "flu"},
      {{"AND"}},
      {{"PAIR"}},
      {{"FOUR"}, "4"},
      {{"ROYAL"}},
      {{"TRIP"}},
      {{"SPLIT"}},
      {{"WHEEL"}},
      {{"FULL"}, "", 2},
      {{"J"}},
      {{"Q"}},
      {{"K"}},
      {{"A"}},
      {{"BUY-IN"}, "buyin"},
      {{"REFUND"}},
      {{"GOOD"}, "luck", 3},
      {{"RAKING"}, "rake", 3},
      {{"SIDE"}, "", 2},
      {{"WINS"}},
      {{"LAST"}, "", 4},
      {{"CHIPS?"}, "chips"},
      {{"THANKS"}, "thxp", 3},
      {{"THANK"}, "thx", 2},
      {{"IT'S"}, "capped", 2},
  };
  if (auto match = FirstRule(kRules, said)) return match;
  if (auto match = PluralRank(said.word)) return match;
  return Numeral(said.word);
}

std::optional<VoiceMatch> MatchBlindWords(const Utterance& said) {
  static constexpr Rule kRules[] = {{{"BLINDS,"}, "blinds", 2}, {{"OPTION"}}, {{"ODD"}, "", 2}};
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchAnteWords(const Utterance& said) {
  static constexpr Rule kRules[] = {{{"LOW"}}, {{"STARTS"}, "start"}, {{"ANTES,"}, "antes", 2}};
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchChampionshipTalk(const Utterance& said) {
  static constexpr Rule kRules[] = {
      kFiveMinutes, kNoSmallBlind, kChangeDecks, {{"PLAYER"}, "player", 2}};
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchSatelliteTalk(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"CONGRATULATIONS"}, "congra"}, kNoSmallBlind, kChangeDecks, kFiveMinutes};
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchHighCardMoves(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"HIGH", "MOVES"}, "moves", 3}, {{"HIGH"}, "hicard", 2}, kAceOfSpades};
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchHighCardForButton(const Utterance& said) {
  static constexpr Rule kRules[] = {{{"HIGH", "BUTTON"}, "button", 4},
                                    {{"HIGH", "CARD"}, "hicard", 2}};
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchRaceForChipsPhrases(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"RACE", "$25"}, "race1a", 4},
      {{"RACE", "$1OO"}, "race1b", 4},
      {{"ONE"}, "race2", 5},
      {{"HIGH"}, "race3", 5},
      {{"ODD"}, "oddup", 3},
      {{"NO"}, "noodd", 3},
      kAceOfSpades,
  };
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchBlackjackPhrases(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"PLACE"}, "pbet", 3}, {{"$5,OOO"}, "limit", 4}, {{"INSURANCE?"}, "insure", 3},
      {{"BUSTS"}, "busts"},   {{"PUSH"}, "push"},       {{"LOSE"}, "lose"},
      {{"BLACK"}, "bj", 2},   {{"BLACKJACK"}, "bj"},
  };
  return FirstRule(kRules, said);
}

std::optional<VoiceMatch> MatchAnnouncerPhrases(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"TURN", "OVER"}, "turn1"},
      {{"FOR"}, "turn2"},
      {{"TURN", "NEXT"}, "tn"},
      {{"TURN", "LAST"}, "tl"},
      {{"CONGRATULATIONS"}, "money1"},
      {{"PLAYERS,"}, "money2"},
      {{"ALL", "MONEY"}, "money3"},
      {{"CONGRATULATIONS,"}, "head1"},
      {{"MADE"}, "head2"},
      {{"WE", "NEED"}, "move1"},
      {{"FROM"}, "move2"},
      {{"SHUFFLE"}, "shufle"},
      {{"YOU", "THE"}, "conkr2"},
      {{"FINAL"}, "conkr3"},
      {{"3"}, "quade1"},
      {{"ELLERY"}, "quade2"},
      {{"2"}, "barnet1"},
      {{"BARNET"}, "barnet2"},
      {{"YOU", "IT"}, "nwdy2"},
      {{"TO", "SECOND"}, "nwdy3a"},
      {{"TO", "THIRD"}, "nwdy3b"},
      {{"WE", "HAVE"}, "seat1"},
      {{"NEW"}, "seat2"},
      {{"ALL", "PLAYERS"}},
      {{"ARE"}},
      {{"THIS"}},
      {{"REDRAW"}},
  };
  return said.speaker == UpperCase(kAnnouncer) ? WholeSentence(kRules, said) : std::nullopt;
}

std::optional<VoiceMatch> MatchHostPhrases(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"CONGRATULATIONS"}, "winkr1"},
      {{"YOU", "ARE"}, "winkr2"},
      {{"WORLD", "OF"}, "winkr3"},
      {{"READY"}, "ready"},
      {{"WELCOME"}, "welkr1"},
      {{"$1O,OOO"}, "welkr2"},
      {{"NO"}, "welkr3"},
      {{"WORLD"}, "welkr4"},
      {{"GOOD"}, "welkr5"},
      {{"YOU", "HAVE"}, "win2"},
      {{"A"}, "win3"},
      {{"OF"}, "win4"},
      {{"PLEASE"}, "back1"},
      {{"THE"}, "back2"},
      {{"NEXT"}, "back3"},
  };
  return said.speaker == UpperCase(kHost) ? WholeSentence(kRules, said) : std::nullopt;
}

std::optional<VoiceMatch> MatchChampionGreetings(const Utterance& said) {
  if (said.word != "HOW" && said.word != "NICE") return std::nullopt;
  return VoiceMatch{.clip = std::string(said.word),
                    .words = kWholeSentence,
                    .speaker = said.word == "HOW" ? "QUADE" : "TILLMAN"};
}

std::optional<VoiceMatch> MatchLakeTourPhrases(const Utterance& said) {
  static constexpr Rule kRules[] = {
      {{"DIRTY"}}, {{"DON'T"}, "dont"},  {{"KEEP"}},       {{"HA"}},
      {{"CLEAR"}}, {{"RECORD"}, "rec1"}, {{"IN"}, "rec2"},
  };
  return WholeSentence(kRules, said);
}

std::optional<VoiceMatch> MatchShowPhrases(const Utterance& said) {
  static constexpr Rule kRules[] = {{{"LADIES"}}, {{"WANDA"}}, {{"SAMBA"}},
                                    {{"NOW"}},    {{"THANK"}}, {{"HAVE"}}};
  return WholeSentence(kRules, said);
}

std::optional<VoiceMatch> MatchStaffPhrases(const Utterance& said) {
  static constexpr std::string_view kStaff[] = {
      "DARLENE", "ALICE", "ZIPPY", "XAVIER", "GEORGE", "THOMAS", "VICTOR", "PAULA",   "YOLANDA",
      "HARRIET", "IAN",   "LAURA", "FRANK",  "NED",    "WILMA",  "OLGA",   "ORVALLE", "LLOYD"};
  static constexpr OwnClip kExceptions[] = {
      {"ALICE", {"WELCOME"}, "wel"},         {"ALICE", {"YOUR", "BAGS"}, "bags"},
      {"ALICE", {"YOUR", "UNCLE"}, "uncle"}, {"ZIPPY", {"SORRY,"}, "sorry"},
      {"PAULA", {"SORRY,"}, "sorry"},        {"NED", {"SORRY,"}, "sorry"},
      {"XAVIER", {"COMPLIMENTARY"}, "comp"}, {"YOLANDA", {"$1OO"}, "100"},
      {"HARRIET", {"YOU", "CAME"}, "came"},  {"HARRIET", {"YOU", "NEED"}, "need"},
      {"HARRIET", {"YOU'RE"}, "youre"},      {"IAN", {"$5OO"}, "500"},
      {"IAN", {"$1,OOO"}, "1000"},           {"LAURA", {"$25"}, "25"},
      {"LLOYD", {"SORRY,", "$5 "}, "5"},     {"LLOYD", {"SORRY,", "$25"}, "25"},
      {"LLOYD", {"SORRY,", "$1OO"}, "100"},  {"LLOYD", {"SORRY,"}, "sorry"},
  };
  return AnySentence(kStaff, kExceptions, said);
}

std::optional<VoiceMatch> MatchTravelPhrases(const Utterance& said) {
  static constexpr std::string_view kGuides[] = {"QUINN", "ULAN", "LOUISE"};
  static constexpr OwnClip kExceptions[] = {
      {"QUINN", {"WELCOME"}, "welc"}, {"QUINN", {"I'M"}, "im"}, {"ULAN", {"THAT'LL"}, "that"}};
  return AnySentence(kGuides, kExceptions, said);
}

}  // namespace krav
