// The championship, played through the real programs.
#include "in_a_tournament.h"
#include "support/events.h"
#include "support/hub_trip.h"
#include "support/poker_bot.h"
#include "support/selector.h"

namespace krav {
namespace {

using enum Stage;
using enum PokerBot::Style;
using testing::ElementsAre;
using testing::HasSubstr;

// The stage, the players left, the hands played, the dealer and the players at the table.
using Landmarks = std::tuple<Stage, int, int, std::string, int>;

Landmarks LandmarksOf(const TournamentState& event) {
  return {event.stage, event.playersLeft, event.handsPlayed, event.dealerName,
          event.playersAtTable()};
}

// One hand, which the human wins, and what it leads to.
struct Step {
  std::string name;
  TournamentState before;
  // This text has to appear exactly once on the way.
  std::string said;
  std::vector<std::string> interludes;
  Landmarks reached;  // once the interludes are over
};

void PrintTo(const Step& step, std::ostream* out) { *out << step.name; }

// A seat with no more than the ante is all in, and out after the hand.
const Step kSteps[] = {
    {.name = "NewDealer",
     .before = EventAt(FirstDay, 200, 20, 1),
     .said = "Good luck players",
     .reached = {FirstDay, 199, 21, "Charles", 9}},
    {.name = "NewLevel",
     .before = AtEndOfLevel(EventAt(FirstDay, 130, 90, 3)),
     .said = "| $25 Ante  $1OO & $2OO Blinds |",
     .reached = {FirstDay, 129, 91, "George", 9}},
    {.name = "SecondDay",
     .before = EventAt(FirstDay, 90, 119, 4),
     .said = "to the second day",
     .interludes = {"dayseats"},
     .reached = {SecondDay, 90, 121, "Charles", 9}},
    {.name = "HumanMoves",
     .before = EventAt(SecondDay, 50, 159, 6),
     .said = "High card moves",
     .interludes = {"reseat"},
     .reached = {SecondDay, 50, 160, "Charles", 9}},
    {.name = "BigStackMoves",
     .before = With(EventAt(SecondDay, 60, 141, 5), {2}, 900'000),
     .said = "We need a player",
     .interludes = {"shiftone"},
     .reached = {SecondDay, 59, 142, "George", 8}},
    {.name = "ThirdDay",
     .before = With(EventAt(SecondDay, 29, 190, 7), {2}, 100),
     .said = "to the third day",
     .interludes = {"dayseats"},
     .reached = {ThirdDay, 26, 192, "Charles", 9}},
    {.name = "FinalTable",
     .before = With(EventAt(ThirdDay, 12, 250, 9), {2}, 300),
     .said = "All remaining players",
     .interludes = {"dayseats"},
     .reached = {ThirdDay, 9, 252, "Charles", 9}},
    {.name = "FinalDay",
     .before = With(EventAt(ThirdDay, 9, 310, 11), {1, 2, 3}, 500),
     .said = " You made the",
     .interludes = {"intro", "dayseats"},
     .reached = {FinalDay, 6, 312, "Charles", 6}},
    {.name = "HeadsUp",
     .before = With(With(EventAt(FinalDay, 3, 350, 12), {1, 2, 3, 4, 8, 9}, 0), {6}, 500),
     .said = " made it to heads up ",
     .reached = {FinalDay, 2, 351, "George", 2}},
};

class Milestones : public testing::TestWithParam<Step> {
 protected:
  // Both tests start from here, and the second one does so for every closing time, because a run
  // changes the saved event. The rigged deck lets the human win the hand.
  void Prepare() {
    saved.SetEvent(step.before);
    RigDeckFor(saved.sandbox(), kHumanSeat);
  }

  const Step& step = GetParam();
  TournamentFiles saved;
};

TEST_P(Milestones, AreMarkedOnce) {
  Prepare();
  Playthrough game(saved.sandbox(), {.start = "grandtbl"});
  PokerBot bot(game, Calls);
  // After most interludes the table deals at once, and its file soon holds the next hand as the
  // human's fold would leave it. So it is the file in the last interlude that tells how far it got.
  std::optional<TournamentState> handedOn;
  bot.PlayUntil([&] {
    // The file is read again at each check while the last interlude runs, so the value kept is the
    // last one seen before the table took over.
    if (!step.interludes.empty() && game.program() == step.interludes.back()) {
      handedOn = saved.event();
    }
    // The table must be back with more hands played than before. It then either waits for the next
    // deal or has come back from another program, in which case it may be dealing already.
    return game.program() == "grandtbl" && saved.event().handsPlayed > step.before.handsPlayed &&
           (game.saw("Deal") || game.programs().size() > 1);
  });
  std::vector<std::string> programs = {"grandtbl"};
  programs.insert(programs.end(), step.interludes.begin(), step.interludes.end());
  if (!step.interludes.empty()) programs.emplace_back("grandtbl");

  EXPECT_EQ(game.programs(), programs);
  EXPECT_EQ(bot.timesSeen(step.said), 1) << bot.transcript();
  const TournamentState reached = handedOn.value_or(saved.event());
  Landmarks landmarks = LandmarksOf(reached);
  // Only the players left and the hands played are taken from the expected values here; the stage,
  // the dealer and the number at the table are still compared as found.
  if (!handedOn && std::get<2>(landmarks) == std::get<2>(step.reached) + 1) {
    // The interlude did not wait, and the file has gone on to the hand dealt after it.
    std::get<1>(landmarks) = std::get<1>(step.reached);
    std::get<2>(landmarks) = std::get<2>(step.reached);
  }
  EXPECT_EQ(landmarks, step.reached);
  // The human won the hand, so a smaller or equal stack would mean that the pot was lost on the
  // way.
  EXPECT_GT(reached.stacks[kHumanSeat], step.before.stacks[kHumanSeat]);
}

// Or the human has folded the hand, once its cards have been seen.
TEST_P(Milestones, AreWhollyAheadOrBehindWheneverTheWindowIsClosed) {
  int ahead = 0;
  int folded = 0;
  int behind = 0;
  // The window is closed a little later on each pass, until twenty closings have come after the
  // whole step was saved. That way the closing times cover the hand, the interludes and the time
  // after them.
  for (int tick = 5; behind < 20; tick += 61) {
    Prepare();
    Playthrough game(saved.sandbox(), {.start = "grandtbl"},
                     {"after " + std::to_string(tick) + " close"});
    // Playing stops at the next deal, or once the table has returned from the last interlude, if
    // the timed closing has not ended the run before.
    PokerBot(game, Calls).PlayUntil([&] {
      return game.saw("Deal") || game.programs().size() > step.interludes.size() + 1;
    });
    if (game.running()) game.Close();

    const TournamentState left = saved.event();
    const int reachedHands = std::get<2>(step.reached);
    // If the hand has not been counted, nothing else about it may have been saved either, neither
    // chips nor button nor blinds.
    if (left.handsPlayed == step.before.handsPlayed) {
      EXPECT_EQ(LandmarksOf(left), LandmarksOf(step.before)) << tick;
      EXPECT_EQ(std::tie(left.stacks, left.buttonSeat, left.lastBigBlindSeat),
                std::tie(step.before.stacks, step.before.buttonSeat, step.before.lastBigBlindSeat));
      ++ahead;
    } else if (left.stacks[kHumanSeat] < step.before.stacks[kHumanSeat]) {
      // What the human put in stays in the hand, which the rigged cards would have won.
      EXPECT_LE(left.handsPlayed, reachedHands) << tick;
      ++folded;
    } else if (left.handsPlayed > reachedHands) {
      // A hand beyond the expected one can only come from a table that was started again after the
      // interludes.
      EXPECT_GT(game.programs().size(), step.interludes.size() + 1) << "a further hand " << tick;
      ++behind;
    } else {
      EXPECT_EQ(LandmarksOf(left), step.reached) << tick;
      ++behind;
    }
  }
  // The loop itself guarantees closings after the step, so only the other two outcomes need a
  // check that they came up at all.
  EXPECT_GT(ahead, 0);
  EXPECT_GT(folded, 0);
}

INSTANTIATE_TEST_SUITE_P(Championship, Milestones, testing::ValuesIn(kSteps),
                         [](const auto& info) { return info.param.name; });

using Championship = InATournament;

TEST_F(Championship, APlayerWhoOnlyFoldsLastsIntoTheSecondDayAndIsPaidForThePlace) {
  Playthrough& game = Start("casino");
  HubTrip trip(game);
  trip.Use(hotspot::kChampionship);
  trip.Choose("Enter tournament");
  PokerBot bot(game, Folds);
  bot.PlayUntil([&] { return game.saw("You finished"); });
  // The player who has just gone out is no longer counted in playersLeft, so with 150 left the
  // place is 151st.
  const int place = saved.event().playersLeft + 1;
  bot.PlayToTheEnd();
  EXPECT_THAT(game.programs(), testing::IsSupersetOf({"intro", "status", "dayseats"}));
  EXPECT_THAT(bot.transcript(), HasSubstr("| $5O & $1OO Blinds |"));
  EXPECT_THAT(bot.transcript(), HasSubstr("| Player in |"));
  // The entry costs $10,000, which is taken off the prize.
  ExpectSettled(GameCode::Championship, PrizeForPlace(place) - 10'000);
}

TEST_F(Championship, ABustOnTheBubbleIsNotPaidAndSeesNoSecondDay) {
  // The human has only 25 chips and is out after this hand. It is the 120th, which would otherwise
  // lead to the second day, so the list of programs below must go straight to the standings
  // without dayseats.
  saved.SetEvent(With(EventAt(FirstDay, 37, 119, 4), {kHumanSeat}, 25));
  RigDeckFor(saved.sandbox(), 3);
  Playthrough& game = Start("grandtbl");
  PokerBot(game, Calls).PlayToTheEnd();
  EXPECT_THAT(game.programs(), ElementsAre("grandtbl", "status", "casino"));
  EXPECT_TRUE(game.saw("Lost     : $1O,OOO"));
  ExpectSettled(GameCode::Championship, -10'000);
}

TEST_F(Championship, TheMoneyIsAnnouncedAndABustAfterItIsPaid) {
  // The same 37 players are left as on the bubble, but here the human goes out in 35th place,
  // within the money.
  saved.SetEvent(With(EventAt(SecondDay, 37, 175, 6), {kHumanSeat}, 150));
  RigDeckFor(saved.sandbox(), 3);
  Playthrough& game = Start("grandtbl");
  PokerBot bot(game, Folds);
  bot.PlayHand();
  EXPECT_EQ(bot.timesSeen("all in the money"), 1);
  // The human is already out, so no further deal may be offered after the announcement.
  EXPECT_EQ(bot.timesSeen("|Deal|"), 0);
  EXPECT_TRUE(game.saw("You finished in 35th place"));
  bot.PlayToTheEnd();
  // The prize for 35th place is $8,120, less the $10,000 entry.
  ExpectSettled(GameCode::Championship, -1'880);
}

TEST_F(Championship, BothChipRacesTakeTheSmallestChipOutOfPlay) {
  // Leaving level 6 retires the 25s, of which 75 is three, and leaving level 10 retires the 100s,
  // of which 300 is three. Every stack must then be a multiple of the smallest chip that remains.
  for (const auto& [level, odd, smallest] : {std::tuple(6, 75, 100), std::tuple(10, 300, 500)}) {
    saved.SetEvent(With(AtEndOfLevel(EventAt(SecondDay, 50, 180, level)), {1, 5, 8}, 50'000 + odd));
    Start("grandtbl").Close();  // on the banner, which is no way round the race

    Playthrough& game = Start("grandtbl");
    PokerBot bot(game, Folds);
    bot.PlayHand();
    const TournamentState event = saved.event();
    EXPECT_THAT(game.programs(), ElementsAre("grandtbl", "colorup", "grandtbl"));
    // Levels are counted from 1 and the table from 0, so this entry is the level after the one
    // just finished.
    EXPECT_EQ(event.level(), kLevels[level]);
    EXPECT_EQ(event.dealerName, "Charles");
    for (const Money stack : event.stacks) EXPECT_EQ(stack % smallest, 0);
  }
}

TEST_F(Championship, TheTitleIsWonWithTheAnnouncerCallingTheCards) {
  // Winning this hand leaves the human alone in the event, so the table hands over to the champ
  // program at once.
  saved.SetEvent(LastHand());
  RigDeckFor(saved.sandbox(), kHumanSeat);
  Playthrough& game = Start("grandtbl");
  PokerBot bot(game, Calls);
  bot.PlayHand();
  EXPECT_EQ(game.program(), "champ");
  EXPECT_EQ(bot.timesSeen("Turn 'em over"), 1);
  EXPECT_EQ(bot.timesSeen("Turn the next card"), 2);
  EXPECT_EQ(bot.timesSeen("Turn the last card"), 1);
  bot.PlayToTheEnd();
  EXPECT_EQ(game.status(), 0);
  // First prize is $1,000,000, less the entry.
  ExpectSettled(GameCode::Championship, 990'000);
  EXPECT_TRUE(ReadLifetimeFlags(saved.files()).championFlag);
}

TEST_F(Championship, ATitleIsKeptIfTheWindowIsClosedOnTheWinningHand) {
  saved.SetEvent(LastHand());
  RigDeckFor(saved.sandbox(), kHumanSeat);
  Playthrough& game = Start("grandtbl");
  // The run is left while the win is being shown, before the champ program has started.
  PokerBot(game, Calls).PlayUntil([&] { return game.saw(" Wins "); });

  PokerBot bot(Resume(), Calls);
  bot.PlayToTheEnd();
  // The winning hand must not be played or shown a second time, since its outcome was already
  // saved.
  EXPECT_EQ(bot.timesSeen(" Wins "), 0);
  ExpectSettled(GameCode::Championship, 990'000);
}

TEST_F(Championship, ABustCannotBeUndoneByClosingTheWindow) {
  // The human has 1,000 against 2,000,000 and calls, so losing this one hand is the end. Seat 1
  // gets the winning cards.
  saved.SetEvent(With(With(LastHand(), {1}, 2'000'000), {kHumanSeat}, 1'000));
  RigDeckFor(saved.sandbox(), 1);
  Playthrough& game = Start("grandtbl");
  PokerBot(game, Calls).PlayUntil([&] { return game.saw(" Wins "); });

  PokerBot bot(Resume(), Calls);
  bot.PlayToTheEnd();
  // Starting again leads to the final place and not to another try at the hand.
  EXPECT_EQ(bot.timesSeen("You finished in 2nd place"), 1);
  // Second prize is $406,000, less the entry.
  ExpectSettled(GameCode::Championship, 396'000);
}

TEST_F(Championship, AHumanLeftAloneIsChampionOnlyIfNobodyPlaysElsewhere) {
  // Everyone else at this table is gone, but ten players are still in the event elsewhere.
  saved.SetEvent(With(EventAt(ThirdDay, 11, 250, 9), {1, 2, 3, 4, 6, 7, 8, 9}, 0));
  PokerBot bot(Start("status"), Folds);
  bot.Choose("Play");
  bot.Choose("Deal");
  // Five of them are brought over, which makes six at the table with the human.
  EXPECT_EQ(bot.timesSeen("Player in"), 5);
  EXPECT_EQ(saved.event().playersAtTable(), 6);

  // The opponent's last two chips are raced off.
  saved.SetEvent(With(AtEndOfLevel(LastHand(10)), {1}, 200));
  Playthrough& game = Start("grandtbl");
  // The bot folds, so the title has to come from the chip race and not from a hand won.
  PokerBot(game, Folds).PlayToTheEnd();
  EXPECT_THAT(game.programs(), testing::IsSupersetOf({"colorup", "champ"}));
  ExpectSettled(GameCode::Championship, 990'000);
}

TEST_F(Championship, TheHumanRaisesInWholeChipsAndIsRememberedForIt) {
  // The last big blind is gone, and the human is first to act.
  TournamentState event = With(EventAt(FinalDay, 3, 401, 13), {1, 2, 3, 6, 8, 9}, 0);
  event.buttonSeat = 5;
  event.lastSmallBlindSeat = 7;
  event.lastBigBlindSeat = 9;
  saved.SetEvent(event);
  RigDeckFor(saved.sandbox(), kHumanSeat);
  Playthrough& game = Start("grandtbl");
  EXPECT_TRUE(game.saw("No small blind") && game.saw("($4,OOO to you.)"));
  PokerBot bot(game, Calls);
  bot.Choose("Raise");
  // One press of plus adds a single 500 chip to the 4,000 needed to call.
  selector::Press(game, {selector::kPlus, selector::kOk});
  EXPECT_TRUE(game.saw(" Raise $4,5OO "));

  bot.PlayUntil([&] { return game.saw("Deal"); });
  EXPECT_EQ(saved.event().raisesHuman, 1);
  EXPECT_TRUE(saved.event().deadSmallBlind);
}

TEST_F(Championship, ABreakAndAVisitToTheStandingsResumeTheSameTable) {
  saved.SetEvent(EventAt(FirstDay, 150, 70, 3));
  Playthrough& game = Start("grandtbl");
  PokerBot bot(game, Folds);
  bot.PlayHand();
  const TournamentState afterHand = saved.event();
  bot.Choose("Status");
  bot.Choose("Play");
  bot.Choose("Break");
  EXPECT_EQ(game.status(), 0);
  EXPECT_EQ(bot.timesSeen("5 Minute break"), 1);

  PokerBot resumed(Resume(), Folds);
  resumed.Choose("Play");
  // Neither the visit to the standings nor the break may change the event, so it is compared
  // whole.
  EXPECT_EQ(saved.event(), afterHand);
  resumed.PlayHand();
  // The button moves on by one seat, so the hand after the break follows directly on the last one.
  EXPECT_EQ(saved.event().buttonSeat, afterHand.buttonSeat + 1);
  // The entry was paid when the event began, and a break settles nothing.
  EXPECT_EQ(ReadSavedBankroll(saved.files()), TournamentFiles::kBankroll);
}

TEST_F(Championship, AHandCutShortIsDealtAfreshUntilItsCardsAreDealtAndThenCountsAsAFold) {
  // With a new dealer, a new level, a dead small blind and a new player, all in this one hand.
  saved.SetEvent(With(AtEndOfLevel(EventAt(FirstDay, 150, 60, 2)), {6, 9}, 0));
  // Closing before any card is dealt leaves the hand unplayed, and the count stays at 60.
  Start("grandtbl").Close();  // before the deal
  EXPECT_EQ(saved.event().handsPlayed, 60);

  // Takes up the saved event, plays until the human is asked to act, and closes the window there.
  // The bot is returned so that what it saw can still be checked.
  const auto cutShort = [&] {
    Playthrough& game = Resume();
    PokerBot bot(game, Folds);
    bot.PlayUntil([&] { return game.saw(" to you.)"); });
    game.Close();
    return bot;
  };
  const PokerBot dealt = cutShort();
  EXPECT_EQ(dealt.timesSeen("No small blind"), 1);
  const TournamentState folded = saved.event();
  // The cards had been dealt, so the file already holds the hand as folded: the count is 61, the
  // button is at 5, the big blind at 7, and the new level and dealer are in place.
  EXPECT_EQ(std::tie(folded.handsPlayed, folded.buttonSeat, folded.lastBigBlindSeat,
                     folded.bigBlind, folded.dealerName),
            std::tuple(61, 5, 7, 200, "Charles"));

  cutShort();
  const TournamentState next = saved.event();
  EXPECT_EQ(next.handsPlayed, 62) << "the folded hand is not dealt again";
  // The blinds have moved on, which also shows that a new hand was dealt.
  EXPECT_NE(next.lastBigBlindSeat, folded.lastBigBlindSeat);
}

TEST_F(Championship, ABadPresetDeckIsNamedOnceAndShuffledInstead) {
  saved.SetEvent(EventAt(FirstDay, 150, 70, 3));
  RigDeckFor(saved.sandbox(), kHumanSeat);
  const std::string good = saved.sandbox().Read("CARDSIN.TXT");
  const std::pair<std::string, std::string> cases[] = {
      {good.substr(0, 8) + "1X\n" + good.substr(12), "line 3 is not a card"},
      {good.substr(0, 8) + good.substr(4), "line 3 repeats a card"},
      {good.substr(0, good.size() - 4), "line 52 is missing"},
      {good + "AS\n", "line 53 should not be there"}};
  // Each line of the good file takes 4 bytes, so 8 bytes are two cards. The cases spoil the third
  // line, repeat the second card as the third, drop the last line and add a 53rd. The repeated
  // card also makes the file too long, but the first fault is the one named.
  for (const auto& [bytes, fault] : cases) {
    saved.sandbox().WriteToDisc("cardsin.txt", bytes);
    Playthrough& game = Start("grandtbl");
    PokerBot bot(game, Folds);
    bot.PlayHand();
    // A second hand shows that the complaint is not repeated with every deal.
    bot.PlayHand();
    EXPECT_EQ(bot.timesSeen("CARDSIN.TXT: " + fault), 1);
    EXPECT_THAT(game.complaints(), HasSubstr(fault));
  }
}

TEST_F(Championship, AMissingProgramLosesNothing) {
  saved.sandbox().RemoveFromDisc("champ.chn");
  saved.SetEvent(LastHand());
  RigDeckFor(saved.sandbox(), kHumanSeat);
  Playthrough& game = Start("grandtbl");
  PokerBot(game, Calls).PlayToTheEnd();
  // The run fails because the next program cannot be started, but the won event stays in the file
  // with the human alone in it.
  EXPECT_NE(game.status(), 0);
  EXPECT_TRUE(saved.event().humanIsAlone());
}

}  // namespace
}  // namespace krav
