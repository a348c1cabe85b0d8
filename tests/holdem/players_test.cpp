#include "tables/holdem/players.h"

#include <gtest/gtest.h>

#include "support/board.h"
#include "support/cards.h"
#include "support/loaded_dice.h"

namespace krav::holdem {
namespace {

using enum Action;

// With the button on seat 9, every seat's number is its position.
struct Case {
  const char* cards;
  Seat seat;
  Action expected;
  const char* board = "";
  Money toCall = 0;
  int raises = 0;
  Seat bettor = kNoSeat;
  Money invested = 0;
  std::vector<Seat> folded;
  double dice = 0.9;
  bool looseHuman = false;
  Seat Table::*character = nullptr;  // the loose caller or the loose raiser
  int actionsSinceRaise = 1;
};

Decision DecisionIn(const Case& c) {
  Table table = {.stakeUnit = 10, .buttonSeat = 9, .humanIsLoose = c.looseHuman};
  SetBoard(table, c.board);
  table.pot = 150;
  table.raiseCount = c.raises;
  table.actionsSinceRaise = c.actionsSinceRaise;
  table.closingSeat = c.bettor;
  if (c.character != nullptr) table.*c.character = c.seat;
  table.lastRaiser = c.raises > 0 ? c.bettor : kNoSeat;
  table[c.seat].roundBet = c.invested;
  for (const Seat seat : c.folded) table[seat].out = true;

  LoadedDice dice = {c.dice};
  const bool isOption = table.board.empty() && c.toCall == 0;
  return Decide({table, c.seat, CardsOf(c.cards), c.toCall, isOption}, dice);
}

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_EQ(DecisionIn(c).action, c.expected) << c.cards << " in " << c.seat << ", " << c.board;
  }
}

TEST(HoldemPlayers, OpenByPosition) {
  const auto opens = [](const char* cards, Seat seat, Action expected, std::vector<Seat> folded) {
    return Case{cards, seat, expected, "", 10, 0, 2, 0, std::move(folded)};
  };
  ExpectAll({
      opens("JS JH", 3, Call, {}),
      opens("AS QH", 3, Raise, {}),
      opens("KS JH", 4, Fold, {3}),
      opens("KS JH", 5, Call, {3, 4}),
      opens("KS JH", 7, Raise, {3, 4, 5}),
      opens("KS JH", 8, Call, {4, 5, 6, 7}),
      opens("AS TH", 7, Fold, {3}),
      opens("AS TH", 8, Raise, {3, 4, 5, 6, 7}),
      opens("7S 6S", 9, Raise, {3}),
      opens("5S 4H", 9, Raise, {3, 4, 5, 6, 7, 8}),
      opens("5S 4H", 9, Fold, {3, 4, 5}),
      opens("5S 4H", 1, Raise, {3, 4, 5}),
      opens("9S 5S", 1, Call, {3, 4, 5, 6, 7, 8, 9}),
      opens("9S 5H", 1, Fold, {3, 4, 5, 6, 7, 8, 9}),
      {.cards = "KS JH", .seat = 4, .expected = Call, .toCall = 10, .looseHuman = true},
      {.cards = "KS TH", .seat = 2, .expected = Bet, .folded = {3, 4, 5, 6, 7, 8, 9}},
      {.cards = "KS TH", .seat = 2, .expected = Check},
  });
}

TEST(HoldemPlayers, FaceARaiseBeforeTheFlop) {
  // Cards, seat, action, board, to call, raises, raiser, invested, folded, dice.
  ExpectAll({
      {"AS AH", 3, Raise, "", 20, 2, 6, 10},
      {"KS KH", 3, Fold, "", 20, 2, 6, 10},  // a limper respects three bets
      {"JS JH", 3, Call, "", 20, 2, 6, 10},
      {"QS QH", 7, Fold, "", 50, kCapped, 6},
      {"7S 2H", 3, Call, "", 10, 1, 6, 10},
      {"9S 9H", 6, Call, "", 20, 1, 3},
      {"9S 9H", 6, Raise, "", 20, 1, 3, 0, {}, 0},
      {"KS QH", 9, Raise, "", 20, 1, 7},
      {"KS QH", 9, Fold, "", 20, 1, 6},
      {"5S 5H", 1, Raise, "", 15, 1, 9, 5, {3, 4, 5, 6, 7, 8}},
      {"5S 4H", 2, Call, "", 10, 1, 9, 10, {1, 3, 4, 5, 6, 7, 8}},
      {"5S 4H", 2, Fold, "", 10, 1, 3, 10},
  });
}

TEST(HoldemPlayers, CallARaiseWithDrawingHandsInACrowd) {
  const auto after = [](int actions, Case c) {
    c.actionsSinceRaise = actions;
    return c;
  };
  ExpectAll({
      after(4, {"8S 7S", 9, Fold, "", 20, 1, 3}),
      after(5, {"8S 7S", 9, Call, "", 20, 1, 3}),
      after(5, {"8S 7H", 9, Fold, "", 20, 1, 3}),
      after(3, {"8S 7H", 2, Fold, "", 10, 1, 3, 10}),
      after(4, {"8S 7H", 2, Call, "", 10, 1, 3, 10}),
  });
}

TEST(HoldemPlayers, PlayTheFlop) {
  ExpectAll({
      {"9S 9H", 6, Check, "9D 6C 2H"},  // slow play
      {"9S 9H", 9, Bet, "9D 6C 2H"},
      {"7S 3H", 3, Bet, "KD 8C 2H"},
      {"7S 3H", 6, Check, "KD 8C 2H"},
      {"AS KH", 6, Fold, "8D 8C 8H", 10, 0, 1},
      {"AS 9H", 6, Raise, "9D 6C 2H", 10, 0, 1},
      {"AS 9H", 6, Call, "9D 6C 2H", 30, 2, 1},
      {"JS 8H", 6, Fold, "KD 8C 2H", 10, 0, 3},  // an early bettor has the king
      {"JS 8H", 6, Call, "KD 8C 2H", 10, 0, 1},
      {"JH 3H", 6, Raise, "KH 8C 2H", 10, 0, 1},
      {"JS 3C", 6, Raise, "9D 6C 2H", 10, 0, 3, 0, {}, 0},
  });
}

TEST(HoldemPlayers, PlayTheTurnAndRiver) {
  ExpectAll({
      {"AS 3H", 6, Bet, "8D 8C 8H 8S"},
      {"KS 8H", 6, Bet, "KD 8C 2H 3S"},
      {"7S 5H", 6, Bet, "KD 8D 2H 3D", 0, 0, 1, 0, {}, 0},  // bluffs at the third diamond
      {"AD 4D", 6, Raise, "KD 8D 2D 3S", 20, 0, 1},
      {"KS QH", 6, Raise, "KD 8C 2H 3S", 20, 0, 1},
      {"KS QH", 6, Call, "KD 8C 2H 3S 7D", 20, 0, 1},
      {"JH 4H", 6, Call, "KH 8C 2H 7S", 20, 0, 1},
      {"JH 4H", 6, Fold, "KH 8C 2H 7S QD", 20, 0, 1},
      {"8S 4H", 6, Fold, "KD 8C 2H 3S", 20, 0, 1},
      {"8S 4H", 6, Call, "KD 8C 2H 3S", 20, 0, kHumanSeat},
  });
}

TEST(HoldemPlayers, RespectAFrighteningBoard) {
  ExpectAll({
      {"KS 3H", 6, Call, "8D 8C 8H 8S", 20, 1, 1},
      {"QS QH", 6, Fold, "8D 8C 8H 8S", 20, 1, 1},
      {"QD 3H", 6, Raise, "9D 7D 4D 2D", 20, 0, 1},
      {"TD 3H", 6, Fold, "9D 7D 4D 2D", 30, 0, 1},  // a small flush needs six to one
      {"TD 3H", 6, Raise, "9D 7D 4D 2D", 25, 0, 1},
      {"TS 2H", 6, Call, "9D 8C 7H 6S", 30, 0, 1},
      {"5S 2H", 6, Fold, "9D 8C 7H 6S", 30, 0, 1},
      {"QS QH", 6, Call, "8D 8C 3H 3S", 20, 0, 1},
      {"QS QH", 6, Fold, "8D 8C 3H 3S KD", 20, 0, 1},
      {"KD 4D", 6, Raise, "AD 8D 2D 9S", 20, 0, 1},
      {"QD 4D", 6, Call, "AD 8D 2D 9S", 20, 0, 1},  // the king is still out
  });
}

TEST(HoldemPlayers, TwoOfThemAreLoose) {
  const auto as = [](Seat Table::*character, Case c) {
    c.character = character;
    return c;
  };
  ExpectAll({
      as(&Table::looseCallerSeat, {"2S 2H", 3, Raise, "", 10}),
      as(&Table::looseCallerSeat, {"AS KS", 3, Call, "", 10}),
      as(&Table::looseCallerSeat, {"2S 4H", 6, Call, "KD 8C 2H", 10, 0, 3}),
      as(&Table::looseCallerSeat, {"8S 4H", 6, Call, "KD 8C 2H 3S", 20, 0, 1}),
      as(&Table::looseRaiserSeat, {"7S 2H", 3, Raise, "", 10, 0, 2, 0, {}, 0}),
      as(&Table::looseRaiserSeat, {"7S 2H", 3, Fold, "", 10}),
      as(&Table::looseRaiserSeat, {"2S 4H", 6, Raise, "KD 8C 2H", 10, 0, 3}),
      as(&Table::looseRaiserSeat, {"8S 4H", 6, Raise, "KD 8C 2H 3S", 20, 0, 1}),
  });
}

TEST(HoldemPlayers, LookUpALooseHumanOnTheRiver) {
  Case c = {"8S 4H", 6, Call, "KD 8C 2H 3S 7D", 20, 0, kHumanSeat};
  EXPECT_EQ(DecisionIn(c).remark, "");
  c.looseHuman = true;
  EXPECT_EQ(DecisionIn(c).remark, " Looking you up ");
}

}  // namespace
}  // namespace krav::holdem
