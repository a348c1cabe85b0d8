/*
 * Feeds lines as they appear on the screen to the speech functions and compares the clips that
 * come out, joined by spaces. Table talk goes through TableSpeech, set up with the voices of one
 * kind of table; other scenes pass SpeakSentence a list of matchers that look for known phrases.
 * The seat phrases also depend on state: the clips left in the services, whose turn it is, and
 * what was said lately. The last tests show a balloon that speaks its lines one after another.
 */
#include "common/speech/speech.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/speech/table_speech.h"
#include "platform/ascii.h"
#include "support/listener.h"

namespace krav {
namespace {

// A line of screen text and the clips expected for it; empty clips mean that nothing may be said.
struct Line {
  std::string_view text;
  std::string_view clips;
};

TEST(Dealers, EachOfThemNamesHandsAndRunsTheTable) {
  // The screen font has the letter O in place of zero, so "1O's" must be found as 10, and blanks
  // at the ends do not count. The kinds of table differ: " Odd Chip " is spoken at the ring table
  // but not at stud, and " Change decks " only in the championship.
  const std::pair<TableVoices, std::vector<Line>> tables[] = {
      {RingTableVoices(),
       {{" Pair K's ", "pair ks"},
        {" 1O's full of A's ", "10s full as"},
        {"Q's and 2's", "qs and 2s"},
        {" 1O High straight ", "10 high str"},
        {" J High St. Flush ", "j high str flu"},
        {" Four 7's", "4 7s"},
        {"Royal Flush", "royal flu"},
        {"Wheel", "wheel"},
        {" Wins $12O ", "wins"},
        {" $4OO Buy-in ", "buyin"},
        {"It's capped", "capped"},
        {"Last card. Good Luck!", "last"},
        {"Blinds, please", "blinds"},
        {"Thanks for playing", "thxp"},
        {"Thank you.", "thx"},
        {" Odd Chip ", "odd"},
        {" Check ", ""},
        {" Change decks ", ""},
        {"", ""}}},
      {StudVoices(),
       {{"Antes, please", "antes"}, {" Starts action ", "start"}, {" Odd Chip ", ""}}},
      {SatelliteVoices(),
       {{"Congratulations", "congra"}, {" 5 Minute break ", "min"}, {" 5 High ", "5 high"}}},
      {ChampionshipVoices(),
       {{"No small blind", "no"}, {" Change decks ", "change"}, {" Player in ", "player"}}},
  };
  Listener ear;
  for (const char* dealer : {"George", "Charles", "Sally"}) {
    ear.services.state.dealerName = dealer;
    for (const auto& [voices, lines] : tables) {
      // Made anew for each kind of table, while the listener and the services behind it are
      // shared.
      TableSpeech speech(ear.services, voices);
      for (const Line& line : lines) {
        speech.Speak(1, line.text);
        EXPECT_EQ(ear.Heard(), line.clips) << dealer << ": " << line.text;
        // The dealer's name, in lower case, is the folder that the clips are taken from.
        EXPECT_EQ(ear.folder, LowerCase(dealer));
      }
    }
  }
}

TEST(Sentences, AreToldApartByTheirKeywordsAndTheirSpeaker) {
  // All three matchers serve both the announcer and the dealer, so they must not claim each
  // other's lines: "High card for button" and " High Card " share their words and still give
  // different clips.
  const Matchers draw = {MatchAnnouncerPhrases, MatchHighCardForButton, MatchHighCardMoves};
  const struct {
    std::string_view speaker;
    Matchers matchers;
    std::vector<Line> lines;
  } scenes[] = {
      {"mesquit",
       draw,
       {{" You made the  ", "conkr2"},
        {"   you made it   ", "nwdy2"},
        {"to the second day", "nwdy3a"},
        {"to the third day ", "nwdy3b"},
        {"all in the money", "money3"},
        {"All remaining players", "all"},
        {"We need a player", "move1"},
        {"We have drawn for", "seat1"},
        {"Congratulations, you", "head1"}}},
      {"Sally",
       draw,
       {{"High card for button", "button"},
        {" High Card ", "hicard"},
        {"Ace of Spades", "ace"},
        {"Shuffle up and deal", ""}}},
      {"George",
       {MatchRaceForChipsPhrases},
       {{"Race for $25 chips", "race1a"},
        {"Race for $1OO chips", "race1b"},
        {"No odd chips", "noodd"}}},
      {"varno",
       {MatchHostPhrases},
       {{"World Championship", "welkr4"},
        {"World Champion of Poker", "winkr3"},
        {"   You are the new     ", "winkr2"},
        {"You have accumulated", "win2"}}},
      {"barnet", {MatchHostPhrases, MatchChampionGreetings}, {{"Nice to see you", "nice"}}},
      {"Alice",
       {MatchStaffPhrases},
       {{"Your bags have been sent up", "bags"},
        {"Your Uncle Harry wired you $1,OOO", "uncle"},
        {"No messages", "no"}}},
      {"Olga", {MatchStaffPhrases}, {{"Your message light is on", "your"}}},
      {"Louise", {MatchTravelPhrases}, {{"    Good luck at the tables    ", "good"}}},
  };
  Listener ear;
  for (const auto& scene : scenes) {
    for (const Line& line : scene.lines) {
      SpeakSentence(ear.services, scene.speaker, line.text, scene.matchers);
      EXPECT_EQ(ear.Heard(), line.clips) << line.text;
    }
  }
}

TEST(Sentences, AnUnknownWordIsAnsweredWithHuh) {
  Workbench bench;
  SpeakSentence(bench.services(), "Louise", "Not  staff", {MatchStaffPhrases});
  // One Huh for each of the two words; the double space between them does not count as a third.
  EXPECT_EQ(std::ranges::count(bench.happenings, "Huh", &Happening::name), 2);
}

TEST(Numbers, AreReadOutWhateverTheLetterO) {
  Listener ear;
  // Digits are read in groups of three. In $2,16O,O75 that is 2 million, then 1 hundred 60
  // thousand, then 70 5, with no hundreds for the leading zero. 15 and 20 have clips of their own,
  // while 75 needs two.
  for (const Line& line : {Line{"$2O", "20"},
                           {"$115", "1 hundred 15"},
                           {"$1O,OOO", "10 thousand"},
                           {"$2,16O,O75", "2 million 1 hundred 60 thousand 70 5"}}) {
    SpeakNumber(ear.services.sound, "Charles", line.text);
    EXPECT_EQ(ear.Heard(), line.clips);
  }
}

class SeatPhrases : public testing::Test {
 protected:
  std::string Says(TableSpeech& speech, int seat, std::string_view text) {
    speech.Speak(seat, text);
    return ear.Heard();
  }
  // The ration is kept in the services' state and not in TableSpeech. Filling it up lets a test
  // look at the other rules without running out of clips.
  void AllowAll() { ear.services.state.actionClipsLeft.fill(99); }

  Listener ear;
};

TEST_F(SeatPhrases, AreRationedAndTakenInTurns) {
  TableSpeech speech(ear.services, RingTableVoices());
  EXPECT_EQ(Says(speech, 1, " Raise $2O "), "");
  EXPECT_EQ(Says(speech, 2, " Raise $2O "), "mbraise1 20");
  EXPECT_EQ(Says(speech, 4, " Raise $2O "), "");
  // The same seat was silent on a raise a moment ago, so it is the action and not the seat that
  // had nothing left to say.
  EXPECT_EQ(Says(speech, 4, " Call $4O "), "rxcall1");
  // A new hand passes the turn on: seat 2 was heard and seat 1 silent before, and now the same
  // raise gives the opposite.
  speech.StartHand();
  EXPECT_EQ(Says(speech, 2, " Raise $2O "), "");
  EXPECT_EQ(Says(speech, 1, " Raise $2O "), "hkraise1 20");

  TableSpeech stud(ear.services, StudVoices());
  EXPECT_EQ(Says(stud, 4, " Won "), "") << "the human has no recorded voice";
  EXPECT_EQ(Says(stud, 1, " Call $4O "), "hkcall1");
}

TEST_F(SeatPhrases, AreNotRepeatedUntilSixOthersHaveBeenHeard) {
  TableSpeech speech(ear.services, RingTableVoices());
  AllowAll();
  // Seat 1 has two clips for a win. Once both have been used, it stays silent rather than repeat
  // one.
  for (const char* clip : {"hkwon1", "hkwon2", "", ""}) EXPECT_EQ(Says(speech, 1, " Won "), clip);
  // With hkwon2, these five make the six other phrases that must come between two uses of hkwon1.
  for (const int seat : {2, 3, 4, 6, 7}) Says(speech, seat, " Lose ");
  EXPECT_EQ(Says(speech, 1, " Won "), "hkwon1");
}

TEST_F(SeatPhrases, ExistForEveryOpponentAndAction) {
  TableVoices voices = RingTableVoices();
  // Without this, seats would be silent when it is not their turn, and an empty answer would not
  // prove that a clip is missing.
  voices.seatsTakeTurns = false;
  TableSpeech speech(ear.services, voices);
  AllowAll();
  for (const char* text : {"Call", "Raise", "Bet", " $75 & all in ", "Fold", "Lose", "Won"}) {
    for (const int seat : {1, 2, 3, 4, 6, 7, 8, 9}) {
      // As a clip is not repeated at once, two answers in a row mean at least two clips for each
      // seat and action. Seat 5 is left out, as it is not an opponent.
      for (int take = 0; take < 2; ++take) EXPECT_NE(Says(speech, seat, text), "") << seat << text;
    }
  }
}

TEST(Balloon, SpeaksItsLinesAndPutsTheScreenBack) {
  Listener ear;
  Services& services = ear.services;
  services.screen.Clear(Colour::Green);
  const Speech speech = {
      "mesquit", {"Congratulations ", "players, you are", "all in the money"}, 1};

  TableSpeech(services, ChampionshipVoices()).SpeechBalloon(speech);
  EXPECT_EQ(ear.Heard(), "money1 money2 money3");
  // The balloon was drawn over the green, so one pixel of another colour would show that the area
  // beneath was not fully restored.
  EXPECT_TRUE(std::ranges::all_of(services.screen.page(Page::Front).pixels(),
                                  [](Colour pixel) { return pixel == Colour::Green; }));
}

TEST(Balloon, KeepsInStepWithASlowSpeaker) {
  Listener ear;
  Services& services = ear.services;
  const Speech speech = {"varno", {"You have accumulated", "a bankroll in excess", "of $2OO,OOO"}};
  // The callback runs once for each line, before that line is spoken. Sound still busy here would
  // mean that the balloon had moved on before the last clip was over.
  ShowBalloon(services, speech, kBalloonPanelLeft, [&](std::string_view line) {
    EXPECT_FALSE(services.sound.SoundBusy()) << "still on the line before " << line;
    SpeakSentence(services, speech.speaker, line, {MatchHostPhrases});
  });
  // The balloon also waits for its final clip before it returns.
  EXPECT_FALSE(services.sound.SoundBusy());
  EXPECT_EQ(ear.Heard(), "win2 win3 win4");
}

}  // namespace
}  // namespace krav
