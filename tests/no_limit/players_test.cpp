// What the computer players put in, and what the table lets them.
#include <gmock/gmock.h>

#include "support/board.h"
#include "support/cards.h"
#include "support/loaded_dice.h"
#include "tables/engine/no_limit/no_limit_betting.h"
#include "tables/engine/pots.h"
#include "tables/grandtbl/house_style.h"
#include "tables/qualifr/house_style.h"

namespace krav {
namespace {

// Distinct from 0, which in these tables means a check.
constexpr Money kFolds = -1;
// Every case starts with this pot, so a bet of 500 on the flop is half the pot.
constexpr Money kPot = 1'000;

// The blinds are 50 and 100, in seats 1 and 2, and the button is on seat 9.
struct Case {
  const char* cards;
  Seat seat;
  // The whole amount put in, call included: with 200 to call, 600 is a raise, 200 a call and
  // kFolds a fold.
  Money putsIn;
  const char* board = "";
  Money toCall = 0;
  int raises = 0;
  // Given to every seat, not just the one under test, so it sets how deep the whole table is. An
  // arrange function may change single seats afterwards.
  Money stack = 1'000;
  std::vector<Seat> out;
  double dice = 0.9;
  // Left empty where the satellite's players do the same as the championship's; ExpectAll then
  // falls back on putsIn.
  std::optional<Money> atSatellite;
  // Runs after all the other fields are applied, so it can build on them and has the last word.
  // The rows fill the fields by position, so a new field placed before this one would shift every
  // row that goes this far.
  void (*arrange)(Table&) = [](Table&) {};
};

Table FullTable(Money stack) {
  Table table = {.stakeUnit = 100, .buttonSeat = 9};
  table.smallBlindSeat = 1;
  table.bigBlindSeat = 2;
  table.behindBlinds = {3, 4, 5, 6, 7, 8};
  // Covers the human's seat too. Nothing is taken off for the blinds.
  for (SeatState& state : table.states) state.stack = stack;
  return table;
}

// The button moves to seat 1, which FullTable has already made the small blind. Every seat's out
// flag is written afresh, so a case that uses this gains nothing from listing seats in its own out
// field.
void HeadsUp(Table& table) {
  table.headsUp = true;
  table.buttonSeat = 1;
  for (const Seat seat : kAllSeats) table[seat].out = seat > 2;
}

// Turns a fold into a raise: eights in seat 3, facing 300 with stacks of 1,100, fold to an
// ordinary raise but put in 900 against this one.
void LooseHumanRaised(Table& table) {
  table.humanIsLoose = true;
  table.lastRaiser = kHumanSeat;
}

// Seat 3 has then already put in a big blind this round, so the raise it faces came after its own
// call.
void HasLimped(Table& table) { table[3].roundBet = 100; }
void BlindsAllIn(Table& table) { table[1].stack = table[2].stack = 0; }
// Reads closingSeat, which PutIn must have set before it calls arrange. The bettor is therefore
// seat 6, just ahead of the seat 7 that these cases test.
void RaiserBets(Table& table) { table.preflopRaiser = table.lastRaiser = table.closingSeat; }
// Enough to turn a call into a fold: a flush draw on the turn calls 200 otherwise, but not here.
void ThirdToAct(Table& table) { table.actionsSinceRaise = 3; }
// Seat 6 is left with a single opponent who holds 275, so its usual bet of 500 shrinks to 300,
// which still covers that stack.
void OnlyShortRival(Table& table) {
  for (const Seat seat : kAllSeats) table[seat].out = seat != 6 && seat != 7;
  table[7].stack = 275;
}

// Builds a new table for each call, so nothing carries over between cases or between the two sets
// of habits. The order matters: arrange comes last and may overwrite the stacks, the seats that
// are out and the raiser.
Money PutIn(const Case& c, const no_limit::Habits& habits) {
  Table table = FullTable(c.stack);
  SetBoard(table, c.board);
  table.pot = kPot;
  table.raiseCount = c.raises;
  table.closingSeat = 6;
  for (const Seat seat : c.out) table[seat].out = true;
  c.arrange(table);

  LoadedDice dice = {c.dice};
  // Before the flop, nothing to call can only be the big blind's option. After it, the same zero
  // means that the others have checked.
  const bool isOption = table.board.empty() && c.toCall == 0;
  const Decision decision =
      no_limit::PlayersWith(habits)({table, c.seat, CardsOf(c.cards), c.toCall, isOption}, dice);
  // A decision without an amount counts as putting in what there is to call, which makes it 0 for
  // a check.
  return decision.action == Action::Fold ? kFolds : decision.putIn.value_or(c.toCall);
}

// Plays each case twice, once with each tournament's habits.
void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The trace leaves out the stack and the dice, so rows that differ only in those, such as the
    // two with 9S 8S in seat 3, look alike in a failure.
    SCOPED_TRACE(testing::Message() << c.cards << " in " << c.seat << ", " << c.board);
    EXPECT_EQ(PutIn(c, grandtbl::ChampionshipHabits()), c.putsIn);
    EXPECT_EQ(PutIn(c, qualifr::SatelliteHabits()), c.atSatellite.value_or(c.putsIn));
  }
}

// For an unraised pot: 100 to call whatever the seat, so a result of 100 is a limp and anything
// higher a raise.
Case Opens(const char* cards, Seat seat, Money putsIn, Money stack = 1'000,
           std::vector<Seat> out = {}, double dice = 0.9) {
  return {cards, seat, putsIn, "", 100, 0, stack, std::move(out), dice};
}

// Leaves the small blind facing only the big blind, but without the headsUp flag and with the
// button still on seat 9, unlike HeadsUp.
const std::vector<Seat> kAllButTheBlinds = {3, 4, 5, 6, 7, 8, 9};

// Several rows come in pairs on either side of a limit. 9S 8S in seat 3 calls with 2,000 and
// raises with 2,100. KS JH in seat 7 raises if seats 3 to 5 are out but only calls if 4 to 6 are,
// so it matters which seats are gone and not just how many.
TEST(NoLimitPlayers, BeforeTheFlop) {
  ExpectAll({
      // Nobody has raised. A deep stack plays as if it sat later than it does.
      Opens("AS AH", 3, 400, 1'000, {}, 0.5),
      Opens("AS QH", 3, 300),
      Opens("KS QH", 3, 100),
      Opens("KS JH", 3, kFolds),
      Opens("KS QH", 3, 300, 1'100),
      Opens("8S 7S", 4, 300, 1'000, {}, 0.1),
      Opens("3S 3H", 4, kFolds),
      Opens("3S 3H", 6, 100),
      Opens("9S 8S", 6, 100),
      Opens("9S 8S", 6, 300, 2'100),
      Opens("9S 8S", 3, 100, 2'000),
      Opens("9S 8S", 3, 300, 2'100),
      Opens("KS JH", 7, 300, 1'000, {3, 4, 5}),
      Opens("KS JH", 7, 100, 1'000, {4, 5, 6}),
      Opens("KS TH", 8, 300, 1'000, {3, 4, 5, 6, 7}),
      Opens("KS TH", 8, kFolds),
      Opens("AS TH", 9, kFolds),
      Opens("5S 4H", 9, 300, 1'000, {3, 4, 5, 6, 7, 8}),
      Opens("KS JH", 1, 500),
      Opens("KS JS", 1, 500, 1'000, {3, 4, 5, 6, 7, 8}),
      Opens("KS JS", 1, 100, 1'000, {3, 4, 5, 6, 7}),
      Opens("KS JH", 1, 500, 1'000, kAllButTheBlinds),
      Opens("KS TH", 1, 100, 1'000, kAllButTheBlinds),
      Opens("AS 2H", 1, kFolds),
      Opens("AS 2H", 1, 100, 1'000, kAllButTheBlinds),
      // Facing a raise.
      {"AS AH", 3, 1'000, "", 300, 1, 1'000, {}, 0.1},
      {"KS KH", 3, 1'200, "", 300, 1, 5'000},
      {"8S 8H", 3, 1'000, "", 300, 1, 1'000},
      {"8S 8H", 3, kFolds, "", 300, 1, 1'100},
      {"8S 8H", 3, 900, "", 300, 1, 1'100, {}, 0.9, {}, LooseHumanRaised},
      {"7S 7H", 3, 500, "", 500, 1, 5'000, {}, 0.9, {}, HasLimped},
      {"KS QH", 3, kFolds, "", 600, 1, 5'000, {}, 0.9, {}, HasLimped},
      {"AS AH", 3, kFolds, "", 300, 1, 1'000, {}, 0.9, {}, BlindsAllIn},
      // Heads-up.
      {"7S 2H", 1, 150, "", 50, 0, 1'000, {}, 0.9, kFolds, HeadsUp},
      {"AS QH", 1, 50, "", 50, 0, 1'000, {}, 0.1, 200, HeadsUp},
      {"5S 5H", 2, 200, "", 200, 1, 1'000, {}, 0.1, 1'000, HeadsUp},
      {"7S 7H", 2, 200, "", 200, 1, 1'000, {}, 0.1, 1'000, HeadsUp},
      {"8S 8H", 2, 1'000, "", 200, 1, 1'000, {}, 0.1, {}, HeadsUp},
      {"7S 2H", 2, kFolds, "", 100, 1, 500, {}, 0.1, 300, HeadsUp},
      {"7S 2H", 2, 300, "", 100, 1, 1'100, {}, 0.1, {}, HeadsUp},
      {"7S 2H", 2, kFolds, "", 100, 1, 1'000, {}, 0.1, 300, HeadsUp},
  });
}

// A 0 here is a check, as there is nothing to fold to. TS 9S raises with seats 3 to 5 out but
// checks once seat 6 has gone as well.
TEST(NoLimitPlayers, TheBigBlindsOption) {
  ExpectAll({
      {"KS QH", 2, 300, "", 0, 0, 1'000, kAllButTheBlinds},
      {"KS JH", 2, 300, "", 0, 0, 1'000, kAllButTheBlinds},
      {"QS 9H", 2, 0, "", 0, 0, 1'000, kAllButTheBlinds},
      {"TS 9S", 2, 300, "", 0, 0, 1'000, {3, 4, 5}},
      {"TS 9S", 2, 0, "", 0, 0, 1'000, {3, 4, 5, 6}},
      {"KS TH", 2, 0},
      {"5S 5H", 2, 400, "", 0, 0, 1'000, {}, 0.1, 200, HeadsUp},
      {"5S 5H", 2, 200, "", 0, 0, 1'000, {}, 0.9, 0, HeadsUp},
      {"KS TH", 2, 300, "", 0, 0, 1'000, {}, 0.9, {}, HeadsUp},
  });
}

// The small pair at the end shows the price: into 1,000 it pays 300 but not 400. After a raise it
// pays 150 but not 175, and with a stack of 600 not even 150.
TEST(NoLimitPlayers, OnTheFlop) {
  ExpectAll({
      // Checked to.
      {"9S 9H", 6, 200, "9C 4D 2H", 0, 0, 1'000, {}, 0.3},
      {"KS 9H", 6, 500, "9C 4D 2H"},
      {"9S 7H", 6, 0, "9C 7D 6H"},
      {"7S 2H", 3, kPot, "KC 8D 3H", 0, 0, 5'100},
      {"7S 2H", 3, 0, "KC 8D 3H", 0, 0, 5'000},
      {"7S 2H", 9, 500, "KC 8D 3H", 0, 0, 1'000, {}, 0.1},
      {"QH JH", 6, 500, "9H 4H 2C"},
      {"KS 9H", 6, 300, "9C 4D 2H", 0, 0, 1'000, {}, 0.9, {}, OnlyShortRival},
      // Facing a bet.
      {"AS KH", 7, kFolds, "9C 4D 2H", 1'100},
      {"9S 9H", 7, 1'000, "9C 4D 2H", 200, 2},
      {"AS KH", 7, 200, "4C 4D 4H", 200},
      {"AS KH", 7, 1'000, "4C 4D 4H", 1'000, 0, 5'000},
      {"AS KH", 7, kFolds, "4C 4D 4H", 1'100, 0, 5'000},
      {"KS 9H", 7, 600, "9C 4D 2H", 200},
      {"QS 9H", 7, 200, "9C 4D 2H", 200},
      {"8S 9H", 7, kFolds, "KC 8D 3H", 200, 0, 1'000, {}, 0.9, {}, RaiserBets},
      {"QH JH", 7, 600, "9H 4H 2C", 200},
      {"QS 7H", 7, 100, "9C 4D 2H", 100},
      {"QS 7H", 7, 600, "9C 4D 2H", 200, 0, 5'100, {}, 0.1, {}, RaiserBets},
      {"8S 8H", 7, 200, "7C 7D KH", 200},
      {"KS 9H", 7, kFolds, "7C 7D KH", 200},
      {"KS 9H", 7, 200, "6C 6D KH", 200},
      // A small pair calls a small bet, or else at a price.
      {"5S 2D", 7, 300, "KC 8D 2H", 300},
      {"5S 2D", 7, kFolds, "KC 8D 2H", 400},
      {"5S 2D", 7, 150, "KC 8D 2H", 150, 1},
      {"5S 2D", 7, kFolds, "KC 8D 2H", 175, 1},
      {"5S 2D", 7, kFolds, "KC 8D 2H", 150, 1, 600},
  });
}

// The draw QH JH calls 500 on the turn but not 600, and on the river, with no card to come, it
// folds to 200. The satellite's players bet KS QH at 3,000 deep, where the championship's wait for
// more than 4,000.
TEST(NoLimitPlayers, OnTheTurnAndRiver) {
  ExpectAll({
      // Checked to.
      {"9S 9H", 6, 0, "9C 4D 2H 8S", 0, 0, 1'000, {}, 0.1},
      {"9S 4H", 6, 500, "9C 4D 2H 8S"},
      {"4S 4H", 6, 500, "9C 4D 2H 8S", 0, 0, 1'000, {}, 0.5},
      {"4S 4H", 6, 200, "9C 4D 2H 8S", 0, 0, 1'000, {}, 0.9},
      {"KS 9H", 9, 0, "9C 4D 2H 8S", 0, 0, 3'000, {}, 0.9, kPot},
      {"KS QH", 6, 0, "9C 4D 2H 9S", 0, 0, 3'000, {}, 0.1, 500},
      {"KS QH", 6, 0, "9C 4D 2H 9S", 0, 0, 4'000, {}, 0.1, 500},
      {"KS QH", 6, 500, "9C 4D 2H 9S", 0, 0, 4'100, {}, 0.1},
      {"AH 3C", 6, 500, "9H 4H 2H 9S KH"},
      // Facing a bet.
      {"KS QH", 7, kFolds, "9C 4D 2H 9S", 200, 0, 3'000, {}, 0.1, 1'000},
      {"KS QH", 7, kFolds, "9C 4D 2H 9S", 200, 0, 2'000, {}, 0.1},
      {"KS QH", 7, 1'000, "9C 4D 2H 9S", 200, 0, 4'100, {}, 0.1},
      {"AH 3H", 7, 1'000, "9H 4H 2H 8S", 200},
      {"KH 3H", 7, 200, "9H 4H 2H 8S", 200, 1},
      {"QH 3H", 7, 200, "AH 4H 2H 8S", 200},
      {"AS 3H", 7, 200, "9H 9C 4D 4S 2C", 200},
      {"QH JH", 7, 200, "9H 4H 2C 8S", 200},
      {"QH JH", 7, 500, "9H 4H 2C 8S", 500, 0, 5'000},
      {"QH JH", 7, kFolds, "9H 4H 2C 8S", 600, 0, 5'000},
      {"QH JH", 7, kFolds, "9H 4H 2C 8S 2D", 200},
      {"QS 7H", 7, 100, "9C 4D 2H KS", 100},
      {"QH JH", 7, kFolds, "9H 4H 2C 8S", 200, 0, 1'000, {}, 0.9, {}, ThirdToAct},
      {"KS QH", 7, kFolds, "9C 4D 2H 9S", 200, 0, 5'000, {}, 0.1, {}, RaiserBets},
      {"QS QH", 7, 1'000, "9C 4D 2H 8S QD", 200},
  });
}

TEST(NoLimitBetting, BetsAreCutOrStretchedToFit) {
  const NoLimitBetting betting(25);
  Table table = FullTable(2'000);
  // 630 is cut to a whole number of 25 chips.
  EXPECT_EQ(betting.LimitBet(table, 1, 630, 0), 625);
  // A computer player who would keep only 475 behind goes all in instead. The human's bet of the
  // same size stands.
  EXPECT_EQ(betting.LimitBet(table, 1, 1'525, 0), 2'000);
  EXPECT_EQ(betting.LimitBet(table, kHumanSeat, 1'525, 0), 1'525);

  table.raiseCount = 7;
  // After seven raises a computer player may only call, while the human may still raise.
  EXPECT_EQ(betting.LimitBet(table, 1, 600, 200), 200);
  EXPECT_EQ(betting.LimitBet(table, kHumanSeat, 600, 200), 600);
  table[kHumanSeat].roundBet = 100;
  table[kHumanSeat].hadItsSay = true;
  // With its say already had and only 50 more to call, the human too is held to the call.
  EXPECT_EQ(betting.LimitBet(table, kHumanSeat, 600, 50), 50);

  // A new table clears the raise count and the human's earlier bet, which would otherwise affect
  // the checks below.
  table = FullTable(2'000);
  HeadsUp(table);
  table[2].stack = 300;
  // Heads-up, a bet is no larger than the 300 that the opponent can match.
  EXPECT_EQ(betting.LimitBet(table, 1, 500, 0), 300);
  EXPECT_EQ(betting.LimitBet(table, 1, 500, 100), 100);
}

TEST(NoLimitBetting, APlayerAllInOnTheSmallBlindIsMatched) {
  Table table = FullTable(2'000);
  HeadsUp(table);
  // Assigning a whole seat puts its other fields back to their defaults, so this has to follow
  // HeadsUp.
  table[1] = {.stack = 0, .roundBet = 25};
  // The big blind posts 25 instead of 100, since the opponent has no more to put in.
  EXPECT_EQ(ForcedBet(table, 2, 100), 25);
}

TEST(NoLimitBetting, ALayerOfLessThanAChipEachIsNotSplit) {
  // Two chips of 25 cannot be shared among three winners, so the whole 50 goes to seat 2, the
  // first one listed, and is paid as odd chips.
  const Split split = SplitPot(FullTable(0), 50, {2, 4, 8}, 25);
  EXPECT_THAT(split.oddChips, testing::ElementsAre(Payment{2, 50}));
}

}  // namespace
}  // namespace krav
