// The auditor that the soaks trust, on hands whose every stack is worked out by hand.
#include <gmock/gmock.h>

#include "support/cards.h"
#include "support/soak.h"

namespace krav {
namespace {

struct Chips {
  Money stack = 0;
  Money roundBet = 0;
  bool out = false;
};

// Three seats at $10; the others are empty.
Table TableOf(std::array<Chips, 3> seats, Money pot, Seat button = 9) {
  Table table;
  table.stakeUnit = 10;
  table.buttonSeat = button;
  table.street = Street::Preflop;
  table.pot = pot;
  // Marking every seat out first leaves the rest empty once the loop below replaces seats 1 to 3
  // whole.
  for (const Seat seat : table.seats()) table[seat].out = true;
  for (Seat seat = 1; seat <= 3; ++seat) {
    const Chips& chips = seats[seat - 1];
    table[seat] = {.stack = chips.stack, .roundBet = chips.roundBet, .out = chips.out};
  }
  return table;
}

struct Case {
  std::string name;
  Table preflop;  // as it ends, the rake taken
  std::array<std::string_view, 3> holeCards;
  std::string_view board;
  std::array<Money, 3> dueStacks;
};

// A new auditor for each call keeps faults from adding up across calls. It is shown the table
// before and after the payout.
std::vector<std::string> FaultsOf(const Case& hand, std::array<Money, 3> paidStacks) {
  HandAudit audit(HoldemHouse(10));
  audit.RoundEnded(hand.preflop);
  Table end = hand.preflop;
  end.board = CardsOf(hand.board);
  end.pot = 0;
  PerSeat<Cards> cards{};
  for (Seat seat = 1; seat <= 3; ++seat) {
    // This drops the seat's old roundBet and out, so bets and folds reach the auditor only through
    // RoundEnded.
    end[seat] = {.stack = paidStacks[seat - 1]};
    cards[seat] = CardsOf(hand.holeCards[seat - 1]);
  }
  audit.HandEnded(end, cards);
  return audit.faults;
}

TEST(HandAudit, FindsEveryStackThatIsOffByAChip) {
  // In the first hand the aces win the main pot, 3 x 20 = 60, less a tip of 1, and the kings win
  // the side pot, 2 x 40 = 80, less the rake of 2. In the second, both tens make a straight and
  // split 83 as 42 and 41. Seat 3 has folded, so the first live seat after button 2 is seat 1.
  const Case cases[] = {
      {.name = "the rake comes off the side pot, and the main pot's sole winner tips",
       .preflop = TableOf({{{0, 20}, {40, 60}, {100, 60}}}, 140 - 2),
       .holeCards = {"AS AH", "KH QC", "3D 4S"},
       .board = "2C 7D 9H JS KD",
       .dueStacks = {60 - 1, 40 + 78, 100}},
      {.name = "a split main pot pays no tip, and its odd chip goes first after the button",
       .preflop = TableOf({{{60, 40}, {60, 40}, {95, 5, true}}}, 85 - 2, 2),
       .holeCards = {"TD 2C", "TH 3C", "AH AD"},
       .board = "AS KS QD JC 4H",
       .dueStacks = {60 + 42, 60 + 41, 95}},
  };
  for (const Case& hand : cases) {
    SCOPED_TRACE(hand.name);
    EXPECT_THAT(FaultsOf(hand, hand.dueStacks), testing::IsEmpty());
    for (std::size_t seat = 0; seat < 3; ++seat) {
      for (const Money slip : {-1, 1}) {
        std::array<Money, 3> paid = hand.dueStacks;
        paid.at(seat) += slip;
        // A slip also changes the table's total, yet it must count as one fault, not two.
        EXPECT_THAT(FaultsOf(hand, paid), testing::SizeIs(1));
      }
    }
  }
}

}  // namespace
}  // namespace krav
