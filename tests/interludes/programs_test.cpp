// The interludes and the two rich endings, played through the real programs.
#include <gmock/gmock.h>

#include "common/saves/lifetime.h"
#include "common/tournament/tournament_state.h"
#include "support/playthrough.h"
#include "support/trip_files.h"

namespace krav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The lines of a saved event, which a test changes before writing them.
struct SavedEvent {
  // The tests rely on three places here: head[0] is the stage, head[3] the number of players left,
  // and head[5] at 120 is due for a new day in dayseats.
  std::vector<int> head = {1, 0, 0, 100, 7, 50, 20};
  std::vector<int> blinds = {3, 0, 4, 5, 100, 0};
  // The human's stack is stacks[4], and 0 there means that the human is out.
  std::vector<int> stacks = std::vector<int>(kMaxSeats, 10'000);

  // The order is part of the format: the dealer's name stands on a line of its own between the
  // head and the blinds.
  std::string bytes() const {
    return NumberLines(head) + "Sally\r\n" + NumberLines(blinds) + NumberLines(stacks);
  }
};

TEST(Status, TheCeremonyLeadsToANewEventThatPlayWrites) {
  const Sandbox sandbox;
  Playthrough game(sandbox, {.start = "intro", .stake = 8});
  EXPECT_TRUE(game.heard("welkr5") && game.heard("shufle") && game.saw(" 216 players"));
  // The ceremony alone saves nothing; the event's file appears only once Play has been clicked.
  EXPECT_FALSE(game.saw("place") || sandbox.has("player1.wce"));
  game.ClickText("Next");
  EXPECT_TRUE(game.saw("  1           -             $25-$5O"));
  EXPECT_TRUE(game.saw(" 17       $3,OOO    $15,OOO-$3O,OOO"));
  game.ClickText("Play");

  EXPECT_THAT(game.programs(), ElementsAre("intro", "status", "grandtbl"));
  // A new event starts on the first day with 216 players, and carries the 8 that was passed as the
  // stake.
  EXPECT_THAT(sandbox.Read("player1.wce"),
              testing::StartsWith(NumberLines({1, 0, 0, 216, 8, 0, 0})));
  EXPECT_THAT(sandbox.Read("player1.wce"),
              testing::EndsWith(NumberLines({50, 0}) + NumberLines(SavedEvent().stacks)));
}

// Someone already out finishes one place behind the players left, so 36 left means 37th. Starting
// from 12,000, that place ends 10,000 down, 36th only 1,880 down, 10th 1,600 up and 2nd 396,000
// up.
TEST(Status, PaysAPlayerWhoIsOutOnceAndForAll) {
  const std::tuple<int, const char*, int> cases[] = {{36, "in 37th place", 2'000},
                                                     {35, "in 36th place", 10'120},
                                                     {9, "in 1Oth place", 13'600},
                                                     {1, "in 2nd place", 408'000}};
  for (const auto& [playersLeft, place, bankroll] : cases) {
    const Sandbox sandbox;
    SavedEvent event;
    event.head[3] = playersLeft;
    event.stacks[4] = 0;
    sandbox.Write("player1.wce", event.bytes());
    Playthrough game(sandbox, {.start = "status", .bankroll = 12'000});
    EXPECT_TRUE(game.saw(place));
    game.ClickText("Quit");
    EXPECT_EQ(game.program(), "casino");
    EXPECT_EQ(game.state().location, Location::TournamentArea);
    EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(bankroll));
    // With the event gone, a later start has nothing to pay again.
    EXPECT_FALSE(sandbox.has("player1.wce"));
  }
}

TEST(Status, ADamagedEventIsNamedAndKept) {
  // One fault each: a stack too few, a negative stack, 11 and 125 where the blinds do not allow
  // them, and a stage of 0.
  std::vector<SavedEvent> events(5);
  events[0].stacks.pop_back();
  events[1].stacks[2] = -25;
  events[2].blinds[0] = 11;
  events[3].blinds[4] = 125;
  events[4].head[0] = 0;
  for (const SavedEvent& event : events) {
    const Sandbox sandbox;
    sandbox.Write("player1.wce", event.bytes());
    Playthrough game(sandbox, {.start = "status"});
    game.Press("enter");
    EXPECT_EQ(game.status(), 1);
    EXPECT_THAT(game.complaints(), HasSubstr("player1.wce"));
    // The file must stay byte for byte as it was, even though the program gives up on it.
    EXPECT_EQ(sandbox.Read("player1.wce"), event.bytes());
  }
}

TEST(Interludes, AHumanWhoIsRacedOutIsPaidForThePlace) {
  const Sandbox sandbox;
  SavedEvent event = {.blinds = {3, 0, 4, 5, 600, 100}};
  // The human is still among these 30 when the race begins, so going out now means 30th place, not
  // one behind as in the Status test.
  event.head[3] = 30;
  event.stacks[4] = 25;  // the only odd chip, and it rounds down
  sandbox.Write("player1.wce", event.bytes());
  Playthrough game(sandbox, {.start = "colorup"});
  EXPECT_TRUE(game.heard("race1a") && game.saw(" Winner $O "));
  game.Click({1, 1});
  EXPECT_TRUE(game.saw("You finished in 3Oth place"));
}

TEST(Interludes, ClosingTheWindowDoesNotSkipTheNewDay) {
  const Sandbox sandbox;
  SavedEvent event;
  event.head[5] = 120;
  sandbox.Write("player1.wce", event.bytes());
  // The window closes five ticks in, and the second day must be in the saved event all the same.
  Playthrough game(sandbox, {.start = "dayseats"}, {"after 5 close"});
  EXPECT_EQ(game.status(), 0);
  EXPECT_EQ(LoadTournamentState(game.services()).stage, Stage::SecondDay);
}

TEST(Interludes, AMissingPortraitDoesNotSkipTheFinalDaysDraw) {
  Sandbox sandbox;
  sandbox.RemoveFromDisc("pictures/mesquit.img");
  // Stage 4 with six players left, the final day. The saved dealer is Sally, so finding George
  // afterwards proves that the draw was made and written.
  sandbox.Write("player1.wce", SavedEvent{.head = {4, 0, 0, 6, 1, 300, 20}}.bytes());
  Playthrough game(sandbox, {.start = "intro"});
  EXPECT_THAT(game.complaints(), HasSubstr("mesquit.img"));
  EXPECT_EQ(LoadTournamentState(game.services()).dealerName, "George");
}

class RichEnding : public testing::Test {
 protected:
  // Leaves a trip at its end. The saved 5,000 differs from the bankroll that the tests pass in, so
  // the totals show which of the two was used.
  RichEnding() {
    RegisterWoman(sandbox);
    sandbox.Write("player1.gam", NumberLines({1415, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    sandbox.Write("player1.br", BankrollBytes(5'000));
    sandbox.Write("player1.tim", " 9 \r\n");
    sandbox.Write("player1.ltr", NumberLines({0, 1}));
    // The two winning cards, which the champion's screen draws.
    sandbox.Write("tempfile", NumberLines({52, 39}));
  }

  // The trip's own files are gone, and only the bankroll and the ltr file remain. From 23,500 the
  // title adds 990,000 and makes 1,013,500; settling it twice would show as two entries and
  // 2,003,500.
  void ExpectTitleSettled(Playthrough& game) const {
    EXPECT_EQ(TripFiles(sandbox), "br ltr");
    EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(1'013'500));
    EXPECT_EQ(sandbox.Read("player1.ltr"), NumberLines({1, 0}));
    const GameTotal total = ReadLifetimeTotals(game.services().files)[GameCode::Championship];
    EXPECT_EQ(total.timeOrEntries, 1);
    EXPECT_EQ(total.wonLost, 990'000);
  }

  Sandbox sandbox;
};

TEST_F(RichEnding, TheChampionBasksAndThenGoesHome) {
  Playthrough game(sandbox, {.start = "champ", .bankroll = 23'500});
  EXPECT_TRUE(game.drew("cards", 52) && game.drew("cards", 39) && game.drew("champ"));
  game.Click({1, 1});
  game.ClickText("Bask in glory");
  // Basking does not end the trip; its files go only after the choice to go home.
  EXPECT_TRUE(sandbox.has("player1.gam"));
  game.Click({1, 1});
  game.ClickText("Go home");
  EXPECT_TRUE(game.drew("limo2f") && game.saw("Tulsa, Oklahoma,") &&
              game.saw("$1,O13,5OO bankroll"));
  game.Click({1, 1});
  EXPECT_EQ(game.status(), 0);
  ExpectTitleSettled(game);
}

TEST_F(RichEnding, TheTitleIsSettledOnceIfTheWindowIsClosedEarly) {
  Playthrough game(sandbox, {.start = "champ", .bankroll = 23'500}, {"after 3 close"});
  ExpectTitleSettled(game);
}

TEST_F(RichEnding, TheTitleIsSettledOnceIfTheWindowIsClosedOnTheWayHome) {
  Playthrough game(sandbox, {.start = "champ", .bankroll = 23'500});
  game.Click({1, 1});
  // Queued before the click on "Go home", so that the close falls during the journey.
  game.Command("after 50 close");
  game.ClickText("Go home");
  EXPECT_FALSE(game.running());
  ExpectTitleSettled(game);
}

TEST_F(RichEnding, TheTitleIsSettledIfAPictureIsMissing) {
  sandbox.RemoveFromDisc("pictures/cash.img");
  Playthrough game(sandbox, {.start = "champ", .bankroll = 23'500});
  EXPECT_THAT(game.complaints(), HasSubstr("cash.img"));
  ExpectTitleSettled(game);
}

TEST_F(RichEnding, TheTitleIsSettledIfTheWinningCardsCannotBeRead) {
  // An empty file has no cards to read, which must cost a complaint but not the prize.
  sandbox.Write("tempfile", "");
  Playthrough game(sandbox, {.start = "champ", .bankroll = 23'500});
  EXPECT_THAT(game.complaints(), HasSubstr("tempfile"));
  ExpectTitleSettled(game);
}

TEST_F(RichEnding, TheBigWinnerKeepsTheWholeBankrollEvenIfTheWindowIsClosed) {
  // The first opening closes the window early, and the second lets the ending play, so that its
  // pictures and text can be checked.
  for (const char* opening : {"after 3 close", "ticks 0"}) {
    // Put back to 1 each time, or the second round could pass on the 212,500 that the first one
    // saved.
    sandbox.Write("player1.br", BankrollBytes(1));
    Playthrough game(sandbox, {.start = "winner", .bankroll = 212'500}, {opening});
    if (game.running()) {
      // Each of the 42 shows up twice under the same name, once as a picture and once as a sound,
      // which makes 84.
      EXPECT_EQ(std::ranges::count(game.happenings(), "cash", &Happening::name), 2 * 42)
          << "seen and heard";
      EXPECT_TRUE(game.saw("$212,5OO bankroll"));
    }
    EXPECT_EQ(TripFiles(sandbox), "br ltr");
    EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(212'500));
  }
}

}  // namespace
}  // namespace krav
