#include "tables/holdem/players.h"

#include <gtest/gtest.h>

#include "support/board.h"
#include "support/cards.h"
#include "support/loaded_dice.h"

namespace krav::holdem {
namespace {

using enum Action;

// With the button on seat 9, every seat's number is its position. The pot holds 150, and the
// small bet is 10.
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

const char* NameOf(Action action) {
  constexpr const char* kNames[] = {"fold", "check", "call", "bet", "raise"};
  return kNames[static_cast<int>(action)];
}

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    EXPECT_STREQ(NameOf(DecisionIn(c).action), NameOf(c.expected))
        << c.cards << " in " << c.seat << ", " << c.board << ", " << c.toCall << " to call, "
        << c.raises << " raises";
  }
}

// Nobody has raised: the big blind has bet, and these seats have folded.
Case Opens(const char* cards, Seat seat, Action expected, std::vector<Seat> folded = {}) {
  return {cards, seat, expected, "", 10, 0, 2, 0, std::move(folded)};
}

Case As(Seat Table::*character, Case c) {
  c.character = character;
  return c;
}

Case After(int actionsSinceRaise, Case c) {
  c.actionsSinceRaise = actionsSinceRaise;
  return c;
}

const std::vector<Seat> kAllButTheBlinds = {3, 4, 5, 6, 7, 8, 9};

TEST(HoldemPlayers, BeforeTheFlop) {
  // Cards, seat, action, board, to call, raises, raiser, invested, folded, dice.
  ExpectAll({
      // The first seats limp with what they do not raise, and fold below the fourth group.
      Opens("JS JH", 3, Call),
      Opens("AS QH", 3, Raise),
      Opens("KS QS", 3, Raise),  // the second group
      Opens("KS JS", 3, Call),   // the third
      Opens("KS JH", 4, Fold, {3}),
      {"9S 8S", 3, Raise, "", 10, 0, 2, 0, {}, 0.5},  // a suited connector of the fourth group
      {"9S 8S", 3, Call, "", 10, 0, 2, 0, {}, 0},
      {"9S 8S", 3, Call, "", 10, 0, 2, 0, {}, 0.9},
      {"7S 6S", 3, Raise, "", 10, 0, 2, 0, {}, 0},  // of the fifth, at a whim
      {"7S 6S", 3, Call, "", 10, 0, 2, 0, {}, 0.5},
      {"7S 6S", 3, Fold, "", 10, 0, 2, 0, {}, 0.9},
      Opens("6S 5S", 3, Fold),
      // The middle seats play to the sixth group.
      Opens("KS JH", 5, Call, {3, 4}),
      Opens("KS TH", 5, Call),
      Opens("TS 9H", 6, Fold),
      Opens("AS JH", 6, Raise),
      // The late seats.
      Opens("KS JH", 7, Raise, {3, 4, 5}),
      Opens("KS JH", 8, Call, {4, 5, 6, 7}),
      Opens("KS JH", 8, Raise, {3, 4, 5, 6}),
      Opens("QS TH", 7, Call),
      Opens("TS 9H", 7, Fold),
      Opens("AS TH", 7, Fold, {3}),
      Opens("AS TH", 7, Call, {3, 4}),
      Opens("AS TH", 8, Raise, {3, 4, 5, 6, 7}),
      Opens("AS TH", 7, Raise, {3, 4, 5, 6}),
      Opens("8S 7S", 8, Raise, {3}),
      {"JS 9S", 7, Raise, "", 10, 0, 2, 0, {}, 0},  // the fourth group, at a whim
      // The button.
      Opens("7S 6S", 9, Raise, {3}),
      Opens("7S 6S", 9, Call, {3, 4}),
      Opens("5S 4H", 9, Raise, {3, 4, 5, 6, 7, 8}),
      Opens("AS 9H", 9, Raise, {3, 4, 5, 6, 7, 8}),
      Opens("5S 4H", 9, Fold, {3, 4, 5}),
      Opens("TS 9H", 9, Call, {3, 4, 5}),
      Opens("KS TS", 9, Raise, {3, 4, 5}),
      // The small blind.
      Opens("5S 4H", 1, Raise, {3, 4, 5}),
      Opens("3S 2H", 1, Fold, {3, 4, 5}),
      Opens("AS KH", 1, Raise, kAllButTheBlinds),
      Opens("KS JS", 1, Call, kAllButTheBlinds),
      Opens("9S 5S", 1, Call, kAllButTheBlinds),
      Opens("9S 5H", 1, Fold, kAllButTheBlinds),
      // Against a loose human, a hand plays as one group better.
      {.cards = "KS JH", .seat = 4, .expected = Call, .toCall = 10, .looseHuman = true},
      {.cards = "AS KS", .seat = 1, .expected = Raise, .toCall = 10, .looseHuman = true},
      {.cards = "7S 2H", .seat = 9, .expected = Fold, .toCall = 10, .looseHuman = true},
      // Two of the seats are loose.
      As(&Table::looseCallerSeat, Opens("2S 2H", 3, Raise)),
      As(&Table::looseCallerSeat, Opens("AS KS", 3, Call)),
      As(&Table::looseCallerSeat, Opens("7S 2H", 3, Fold)),
      As(&Table::looseRaiserSeat, {"7S 2H", 3, Raise, "", 10, 0, 2, 0, {}, 0}),
      As(&Table::looseRaiserSeat, {"7S 2H", 3, Call, "", 10, 0, 2, 0, {}, 0.5}),
      As(&Table::looseRaiserSeat, Opens("7S 2H", 3, Fold)),

      // Facing a raise: aces always raise, and a capped round is left to kings.
      {"AS AH", 3, Raise, "", 20, 2, 6, 10},
      {"QS QH", 7, Fold, "", 50, kCapped, 6},
      {"KS KH", 7, Call, "", 50, kCapped, 6},
      {"QS QH", 7, Call, "", 40, 4, 6},
      {"QS QH", 7, Raise, "", 20, 2, 6},
      {"QS QH", 7, Call, "", 30, 3, 6},
      // A limper facing three bets keeps only jacks and suited ace-king.
      {"KS KH", 3, Fold, "", 20, 2, 6, 10},
      {"JS JH", 3, Call, "", 20, 2, 6, 10},
      {"AS KS", 3, Call, "", 20, 2, 6, 10},
      // Two bets in, two to call.
      {"5S 5H", 3, Call, "", 20, 3, 6, 20, {7, 8, 9, 1}},
      {"5S 5H", 3, Fold, "", 20, 3, 6, 20, {7, 8, 9, 1, 2}},
      {"AS KH", 3, Call, "", 20, 3, 6, 20, {7, 8, 9, 1, 2}},
      // Something in, and fewer than three raises.
      {"7S 2H", 3, Call, "", 10, 1, 6, 10},
      {"7S 2H", 3, Call, "", 10, 2, 6, 20},
      {"7S 2H", 3, Fold, "", 10, 3, 6, 20},
      {"7S 2H", 1, Call, "", 10, 1, 6, 10},
      {"7S 2H", 1, Fold, "", 10, 2, 6, 10},
      {"9S 5S", 1, Fold, "", 5, 1, 2, 15, kAllButTheBlinds},
      // Middling hands.
      {"AS QS", 6, Call, "", 20, 1, 3},
      {"AS QS", 6, Fold, "", 30, 2, 3},
      {"9S 9H", 6, Call, "", 20, 1, 3},
      {"9S 9H", 6, Raise, "", 20, 1, 3, 0, {}, 0},
      {"9S 9H", 6, Call, "", 30, 2, 3, 0, {}, 0},
      {"9S 9H", 6, Fold, "", 40, 3, 3},
      // A raise from a late seat may be a steal.
      {"KS QH", 9, Raise, "", 20, 1, 7},
      {"KS QH", 9, Raise, "", 20, 1, 8},
      {"KS QH", 9, Fold, "", 20, 1, 6},
      {"KS QH", 8, Fold, "", 30, 2, 7},
      {"7S 2H", 9, Fold, "", 20, 1, 7},
      {"5S 5H", 1, Raise, "", 15, 1, 9, 5, {3, 4, 5, 6, 7, 8}},
      {"KS TH", 1, Raise, "", 15, 1, 7, 5, {3, 4, 5, 6, 8, 9}},
      {"TS 9H", 1, Fold, "", 15, 1, 7, 5, {3, 4, 5, 6, 8, 9}},
      {"5S 4H", 2, Call, "", 10, 1, 9, 10, {1, 3, 4, 5, 6, 7, 8}},
      {"5S 4H", 2, Fold, "", 10, 1, 3, 10},
      {"7S 7H", 2, Call, "", 10, 2, 1, 20, kAllButTheBlinds},
      {"7S 7H", 2, Fold, "", 10, 2, 3, 20},
      // In a crowd, drawing hands call.
      After(4, {"8S 7S", 9, Fold, "", 20, 1, 3}),
      After(5, {"8S 7S", 9, Call, "", 20, 1, 3}),
      After(5, {"8S 7H", 9, Fold, "", 20, 1, 3}),
      After(3, {"8S 7H", 2, Fold, "", 10, 1, 3, 10}),
      After(4, {"8S 7H", 2, Call, "", 10, 1, 3, 10}),
  });
}

TEST(HoldemPlayers, TheBigBlindsOption) {
  ExpectAll({
      {.cards = "KS TH", .seat = 2, .expected = Bet, .folded = kAllButTheBlinds},
      {.cards = "JS TH", .seat = 2, .expected = Bet, .folded = kAllButTheBlinds},
      {.cards = "JS 9H", .seat = 2, .expected = Check, .folded = kAllButTheBlinds},
      {.cards = "KS TH", .seat = 2, .expected = Check},
      {.cards = "KS JS", .seat = 2, .expected = Bet},
      {.cards = "TS 9S", .seat = 2, .expected = Bet, .folded = {3, 4, 5}},
      {.cards = "TS 9S", .seat = 2, .expected = Check, .folded = {3, 4, 5, 6}},
  });
}

TEST(HoldemPlayers, OnTheFlop) {
  ExpectAll({
      // Checked to.
      {"9S 9H", 6, Check, "9D 6C 2H"},  // slow play
      {"9S 9H", 6, Check, "9D 6C 2H", 0, 0, kNoSeat, 0, {1, 2, 3, 4, 5, 7}},
      {"9S 9H", 6, Bet, "9D 6C 2H", 0, 0, kNoSeat, 0, {1, 2, 3, 4, 5, 7, 8}},
      {"9S 9H", 9, Bet, "9D 6C 2H"},
      {"9S 9H", 6, Bet, "9D 6D 2D"},
      {"9S 9H", 6, Bet, "8D 8C 8H"},
      {"AS 3H", 6, Check, "8D 8C 8H"},
      {"7S 3H", 3, Bet, "KD 8C 2H"},
      {"7S 3H", 3, Check, "QD 8C 2H"},
      {"7S 3H", 6, Check, "KD 8C 2H"},
      {"8S 3H", 6, Bet, "KD 8C 2H"},
      {"QS JH", 6, Bet, "TD 8C 2H"},
      {"QS 7H", 6, Check, "TD 8C 2H"},
      {"AS 3C", 6, Check, "KH 8H 2H"},
      // Facing a bet.
      {"AS KH", 6, Fold, "8D 8C 8H", 10, 0, 1},
      {"AS 9H", 6, Raise, "9D 6C 2H", 10, 0, 1},
      {"AS 9H", 6, Raise, "9D 6C 2H", 20, 1, 1},
      {"AS 9H", 6, Call, "9D 6C 2H", 30, 2, 1},
      {"KS 8H", 6, Raise, "KD 8C 2H", 20, 1, 1},
      {"KS 8H", 6, Call, "KD 8C 2H", 30, 2, 1},
      {"JS 8H", 6, Fold, "KD 8C 2H", 10, 0, 3},  // an early bettor has the king
      {"JS 9H", 6, Fold, "KD JC 2H", 10, 0, 3},
      {"QS 9H", 6, Call, "KD QC 2H", 10, 0, 3},
      {"JS 8H", 6, Call, "KD 8C 2H", 10, 0, 1},
      {"JH 3H", 6, Raise, "KH 8C 2H", 10, 0, 1},
      {"JH 3H", 6, Call, "KH 8C 2H", 20, 1, 1},
      {"JS 3C", 6, Raise, "TD 6C 2H", 10, 0, 3, 0, {}, 0},
      {"QS 3C", 6, Fold, "JD 6C 2H", 10, 0, 3, 0, {}, 0},
      {"5S 2D", 6, Call, "KD 8C 2H", 25, 1, 7},  // better than five to one
      {"5S 2D", 6, Fold, "KD 8C 2H", 30, 1, 7},
      // Two of the seats are loose.
      As(&Table::looseCallerSeat, {"2S 4H", 6, Call, "KD 8C 2H", 10, 0, 3}),
      As(&Table::looseRaiserSeat, {"2S 4H", 6, Raise, "KD 8C 2H", 10, 0, 3}),
      As(&Table::looseRaiserSeat, {"2S 4H", 6, Call, "KD 8C 2H", 20, 1, 3}),
  });
}

TEST(HoldemPlayers, OnTheTurnAndRiver) {
  ExpectAll({
      // Checked to.
      {"AS 3H", 6, Bet, "8D 8C 8H 8S"},
      {"KS 3H", 6, Check, "8D 8C 8H 8S"},
      {"KS 8H", 6, Bet, "KD 8C 2H 3S"},
      {"7S 5H", 6, Bet, "KD 8D 2H 3D", 0, 0, 1, 0, {}, 0},  // bluffs at the third diamond
      {"7S 4H", 9, Bet, "KD 8C 2H 3S"},
      {"7S 4H", 9, Check, "KD 8D 2D 3S"},
      {"7S 4H", 6, Check, "KD 8C 2H 3S"},
      {"TS 2H", 6, Bet, "9D 8C 7H 6S"},
      {"5S 2H", 6, Check, "9D 8C 7H 6S"},
      // Facing a bet: frightening boards.
      {"KS 3H", 6, Call, "8D 8C 8H 8S", 20, 1, 1},
      {"QS QH", 6, Fold, "8D 8C 8H 8S", 20, 1, 1},
      {"QD 3H", 6, Raise, "9D 7D 4D 2D", 20, 0, 1},
      {"JD 3H", 6, Call, "9D 7D 4D 2D", 20, 1, 1},
      {"TD 3H", 6, Fold, "9D 7D 4D 2D", 30, 0, 1},  // a small flush needs six to one
      {"TD 3H", 6, Raise, "9D 7D 4D 2D", 25, 0, 1},
      {"TS 2H", 6, Call, "9D 8C 7H 6S", 30, 0, 1},
      {"5S 2H", 6, Fold, "9D 8C 7H 6S", 30, 0, 1},
      {"QS QH", 6, Call, "8D 8C 3H 3S", 20, 0, 1},
      {"QS QH", 6, Fold, "8D 8C 3H 3S KD", 20, 0, 1},
      {"KD 4D", 6, Raise, "AD 8D 2D 9S", 20, 0, 1},
      {"QD 4D", 6, Call, "AD 8D 2D 9S", 20, 0, 1},  // the king is still out
      {"AD 4D", 6, Raise, "KD 8D 2D 3S", 20, 0, 1},
      // Strong hands.
      {"7S 5H", 6, Raise, "9C 8D 6H 2S", 20, 1, 1},
      {"7S 5H", 6, Call, "9C 8D 6H 2S", 40, 2, 1},
      {"7S 7D", 6, Raise, "9C 8D 7H 2S", 20, 1, 1},
      {"7S 7D", 6, Call, "9C 8D 7H 2S", 40, 2, 1},
      {"7S 7D", 6, Raise, "KC 8D 7H 2S", 40, 2, 1},
      // Weak hands and draws.
      {"KS QH", 6, Raise, "KD 8C 2H 3S", 20, 0, 1},
      {"KS QH", 6, Call, "KD 8C 2H 3S 7D", 20, 0, 1},
      {"JH 4H", 6, Call, "KH 8C 2H 7S", 20, 0, 1},
      {"JH 4H", 6, Call, "KH 8H 8C 3S", 20, 0, 1},
      {"JH 4H", 6, Fold, "KH 8C 2H 7S QD", 20, 0, 1},
      {"8S 4H", 6, Fold, "KD 8C 2H 3S", 20, 0, 1},
      // Only the human is called for the price.
      {"8S 4H", 6, Call, "KD 8C 2H 3S", 25, 0, kHumanSeat},
      {"8S 4H", 6, Fold, "KD 8C 2H 3S", 30, 0, kHumanSeat},
      // Two of the seats are loose.
      As(&Table::looseCallerSeat, {"8S 4H", 6, Call, "KD 8C 2H 3S", 20, 0, 1}),
      As(&Table::looseRaiserSeat, {"8S 4H", 6, Raise, "KD 8C 2H 3S", 20, 0, 1}),
      As(&Table::looseRaiserSeat, {"8S 4H", 6, Call, "KD 8C 2H 3S 7D", 20, 0, 1}),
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
