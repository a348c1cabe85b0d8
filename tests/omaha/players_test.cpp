#include "tables/omaha/players.h"

#include <gtest/gtest.h>

#include "support/board.h"
#include "support/cards.h"
#include "support/loaded_dice.h"

namespace krav::omaha {
namespace {

using enum Action;

// With the button on seat 9, every seat's number is its position.
struct Case {
  const char* cards;
  const char* board;
  Seat seat;
  Action expected;
  Money toCall = 0;
  int raises = 0;
  std::vector<Seat> folded;
  double dice = 0.9;
  Seat lastRaiser = kNoSeat;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    Table table = {.stakeUnit = 10, .buttonSeat = 9};
    SetBoard(table, c.board);
    table.pot = 120;
    table.raiseCount = c.raises;
    table.lastRaiser = c.lastRaiser;
    table[1].roundBet = 5;
    table[2].roundBet = 10;
    for (const Seat seat : c.folded) table[seat].out = true;

    LoadedDice dice = {c.dice};
    const bool isOption = table.board.empty() && c.toCall == 0;
    EXPECT_EQ(Decide({table, c.seat, CardsOf(c.cards), c.toCall, isOption}, dice).action,
              c.expected)
        << c.cards << " in " << c.seat << ", " << c.board;
  }
}

TEST(OmahaPlayers, GoByTheirScoreAndPositionBeforeTheFlop) {
  const char* score25 = "TS TH 9S 9H";
  const char* score39 = "AS 7S KH 2H";
  ExpectAll({
      {score25, "", 3, Raise, 10},
      {score39, "", 4, Fold, 10},
      {score39, "", 5, Call, 10},
      {score39, "", 7, Call, 10, 0, {3, 4, 5}},
      {score39, "", 7, Raise, 10, 0, {3, 4, 5, 6}},
      {score39, "", 9, Raise, 10, 0, {3, 4, 5, 6, 7, 8}},
      {score39, "", 1, Call, 5, 0, {3, 4, 5, 6, 7, 8, 9}},
      {score25, "", 6, Raise, 20, 1},
      {score25, "", 6, Call, 30, 2},
      {score39, "", 1, Fold, 15, 1},
      {score39, "", 2, Call, 10, 1},
      {score25, "", 2, Check},
      {"AS AH KS KH", "", 2, Bet},
  });
}

TEST(OmahaPlayers, PlayTheFlop) {
  ExpectAll({
      {"KH KD 4C 3H", "KS 8D 2C", 6, Bet},
      {"KH KD 4C 3H", "KS 8D 2C", 6, Check, 0, 0, {}, 0},  // a trap
      {"KH KD 4C 3H", "KS 8D 2C", 9, Bet, 0, 0, {}, 0},
      {"KH 8H 4C 3H", "KS 8D 2C", 6, Bet},
      {"KH JH 4C 3H", "KS 8D 2C", 6, Check},
      {"AS 4S JH 9D", "KS 8S 2C", 6, Bet},
      {"KH JH 4C 3H", "KS 8D 2C", 6, Bet, 0, 0, {1, 2, 3, 4, 5, 7}},
      {"AS 4S 9H 9D", "JS 7S 3S", 6, Raise, 10},
      {"KS 4S 9H 9D", "JS 7S 3S", 6, Call, 10},
      {"7H 7D 9H 2D", "JS 7S 3S", 6, Call, 10},
      {"7H 7D 9H 2D", "JS 7S 3S", 6, Fold, 20, 1},
      {"AS 4S KH 9D", "KS 8S 2C", 6, Raise, 10},
      {"AS 4S JH 9D", "KS 8S 2C", 6, Call, 10},
      {"AS AH 4C 3H", "8S 8D 8C", 6, Fold, 10},
      {"AS AH 4C 3H", "KS 8D 2C", 6, Call, 10},
  });
}

TEST(OmahaPlayers, PlayTheTurnAndRiver) {
  ExpectAll({
      {"AS 4S JH 9D", "KS 8S 3C 3D", 6, Bet},
      {"AS 4S JH 9D", "KS 8S 3C 3D", 6, Check, 0, 0, {}, 0.9, 8},  // to the raiser
      {"AS 4S JH 9D", "KS 8S 3C 3D QH", 6, Check},
      {"QS 4S JH 9D", "KS 8S 3C 3D 2S", 6, Check},
      {"AS 4S JH 9D", "KS 8S 3C 3D 2S", 6, Bet},
      {"AS 4S JH 9D", "KS 8S 3C 3D", 6, Call, 20},
      {"AS 4S JH 9D", "KS 8S 3C 3D QH", 6, Fold, 20},
      {"8H 8D JH 9D", "KS 8S 3C 3D", 6, Raise, 40, 1},
      {"8H 8D JH 9D", "KS 8S 3C 3D", 6, Call, 60, 2},
      {"KH KD JH 9D", "KS 8S 3C 3D", 6, Raise, 60, 2},
      {"KH 8D JH 4D", "KS 8S 2C 7D", 6, Call, 20},
      {"KH 9D JH 4D", "KS 8S 2C 7D", 6, Fold, 20},
  });
}

}  // namespace
}  // namespace krav::omaha
