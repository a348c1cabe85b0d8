/*
 * Checks what the Omaha players decide, before the flop and on each later street. Every case is
 * one row: ExpectAll builds a new table from it, asks Decide for the seat's action and compares
 * that with the expected one. No hand is played through, so the pot, the bets and the number of
 * raises are set by hand and have to agree with each other. Loaded dice take the luck out of the
 * decisions that depend on chance.
 */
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
  // The rows below fill these fields by position, so a field added or moved in the middle changes
  // the meaning of the rows that reach it. New ones belong at the end, with a default.
  const char* cards;
  const char* board;
  Seat seat;
  Action expected;
  // What the seat still has to add, not the height of the bet. After one raise to 20 the small
  // blind, with 5 in, owes 15 and the big blind owes 10.
  Money toCall = 0;
  int raises = 0;
  // Seats already out. Before the flop they decide whether a player is first in: for seat 7, {3,
  // 4, 5} leaves seat 6 in front of it, and {3, 4, 5, 6} leaves only the blinds.
  std::vector<Seat> folded;
  // The number the dice are loaded with. A row that needs the other outcome of a chance gives 0.
  double dice = 0.9;
  Seat lastRaiser = kNoSeat;
  int actionsSinceRaise = 1;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new table for each row, so that no folded seat or raise is left over from the row before.
    Table table = {.stakeUnit = 10, .buttonSeat = 9};
    SetBoard(table, c.board);
    // The pot is the same in every row, so the odds depend on toCall alone: 20 to call is six to
    // one, 25 is 4.8 to one.
    table.pot = 120;
    table.raiseCount = c.raises;
    table.lastRaiser = c.lastRaiser;
    table.actionsSinceRaise = c.actionsSinceRaise;
    // The blinds, 5 and 10 at a stake unit of 10. The amounts to call in the rows before the flop
    // take them as already paid.
    table[1].roundBet = 5;
    table[2].roundBet = 10;
    for (const Seat seat : c.folded) table[seat].out = true;

    LoadedDice dice = {c.dice};
    // Nothing to call before the flop happens only to the big blind in an unraised pot. On a later
    // street it is a plain chance to check or bet.
    const bool isOption = table.board.empty() && c.toCall == 0;
    EXPECT_EQ(Decide({table, c.seat, CardsOf(c.cards), c.toCall, isOption}, dice).action,
              c.expected)
        << c.cards << " in " << c.seat << ", " << c.board;
  }
}

TEST(OmahaPlayers, GoByTheirScoreAndPositionBeforeTheFlop) {
  // The lower the score, the better the hand.
  const char* score20 = "AS KH QS JH";
  const char* score21 = "JD AS AH 2S";
  const char* score25 = "TS TH 9S 9H";
  const char* score26 = "TC AH JD KC";
  const char* score30 = "8D TD TH JD";
  const char* score31 = "KD KH TS 8C";
  const char* score35 = "AS 9S 9D QH";
  const char* score36 = "5H JS KD AS";
  const char* score38 = "7C JS AC 6C";
  const char* score39 = "AS 7S KH 2H";
  const char* score40 = "4D QD 6H QH";
  const char* score41 = "5C KC AC 8H";
  const char* score42 = "9C 2H 8S 8C";
  const char* score43 = "5D AS 9S 9C";
  const char* score44 = "9C KD 2H 9D";
  const char* score45 = "6D JH 9C TS";
  const std::vector<Seat> allButTheBlinds = {3, 4, 5, 6, 7, 8, 9};
  // The rows come in pairs on either side of a limit: in seat 3 a score of 25 raises and 26 only
  // calls. Moving a standard by one point therefore fails a row.
  ExpectAll({
      // Nobody has raised: each position has its standards, and stricter ones when it is first in.
      {score25, "", 3, Raise, 10},
      {score26, "", 3, Call, 10},
      {score38, "", 4, Call, 10},
      {score39, "", 4, Fold, 10},
      {score30, "", 5, Raise, 10},
      {score31, "", 5, Call, 10},
      {score40, "", 6, Call, 10},
      {score41, "", 6, Fold, 10},
      {score39, "", 7, Call, 10, 0, {3, 4, 5}},
      {score39, "", 7, Raise, 10, 0, {3, 4, 5, 6}},
      {score42, "", 7, Raise, 10, 0, {3, 4, 5, 6}},
      {score43, "", 7, Fold, 10, 0, {3, 4, 5, 6}},
      {score39, "", 9, Raise, 10, 0, {3, 4, 5, 6, 7, 8}},
      {score35, "", 9, Raise, 10},
      {score36, "", 9, Call, 10},
      {score44, "", 9, Call, 10},
      {score45, "", 9, Fold, 10},
      {score30, "", 1, Raise, 5},
      {score39, "", 1, Call, 5, 0, allButTheBlinds},
      {score44, "", 1, Call, 5},
      {score45, "", 1, Fold, 5},
      // Facing a raise.
      {score20, "", 6, Raise, 30, 2},
      {score21, "", 6, Call, 30, 2},
      {score25, "", 6, Raise, 20, 1},
      {score25, "", 6, Call, 30, 2},
      {score30, "", 6, Raise, 20, 1},
      {score31, "", 6, Fold, 20, 1},
      {score31, "", 2, Call, 10, 1},
      {score39, "", 1, Fold, 15, 1},
      {score39, "", 2, Call, 10, 1},
      {score44, "", 2, Call, 10, 1},
      {score45, "", 2, Fold, 10, 1},
      // The big blind's option.
      {score20, "", 2, Bet},
      {score21, "", 2, Check},
      {"AS AH KS KH", "", 2, Bet},
  });
  // The names above promise scores, and the rows rely on them. If the scoring changes, this loop
  // fails too and shows that the limits need not be at fault.
  for (const auto& [hand, score] : {std::pair{score20, 20},
                                    {score21, 21},
                                    {score25, 25},
                                    {score26, 26},
                                    {score30, 30},
                                    {score31, 31},
                                    {score35, 35},
                                    {score36, 36},
                                    {score38, 38},
                                    {score39, 39},
                                    {score40, 40},
                                    {score41, 41},
                                    {score42, 42},
                                    {score43, 43},
                                    {score44, 44},
                                    {score45, 45}}) {
    EXPECT_EQ(OmahaStartScore(CardsOf(hand)), score) << hand;
  }
}

TEST(OmahaPlayers, PlayTheFlop) {
  // Rows with the same cards differ in one circumstance. Three kings in seat 6 bet at dice of 0.9
  // and check at 0, while seat 9 bets at 0 as well. A pair of kings with a jack checks in seat 6,
  // but bets once only seats 8 and 9 are left against it.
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
      {"KH QD 7C 3H", "KS 8D 2C", 6, Call, 20},  // better than five to one
      {"KH QD 7C 3H", "KS 8D 2C", 6, Fold, 25},
  });
}

TEST(OmahaPlayers, PlayTheTurnAndRiver) {
  // The ace-high spade draw bets on the turn, then checks when the river misses and bets when 2S
  // completes it. Against two raises, eights full only call where kings full raise again.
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
      {"KH 8D JH 4D", "KS 8S 2C 7D", 6, Call, 20, 1},
      {"KH 8D JH 4D", "KS 8S 2C 7D", 6, Fold, 25, 1},
      {"8H 8C JS 9D", "KS 8D 2C 5H", 6, Call, 20},
      // Three of a kind on the board, and much betting.
      {"KS QH 5C 4D", "8S 8D 8C 3H", 6, Call, 20, 0, {}, 0.9, kNoSeat, 3},
      {"KS QH 5C 4D", "8S 8D 8C 3H", 6, Fold, 20, 0, {}, 0.9, kNoSeat, 4},
  });
}

}  // namespace
}  // namespace krav::omaha
