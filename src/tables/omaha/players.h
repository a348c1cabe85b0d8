// The computer players of Omaha. Each list of rules is read from the top, and the first rule that
// applies decides.
#pragma once

#include <algorithm>

#include "tables/engine/turn.h"
#include "tables/omaha/board.h"
#include "tables/omaha/hands.h"

namespace krav::omaha {

// What a computer player makes of its cards once there is a board.
struct OmahaSpot : Turn {
  explicit OmahaSpot(const Turn& turn)
      : Turn(turn),
        board(RateOmahaBoard(table.board)),
        made(BestOmahaHand(cards, table.board)),
        value(made.value) {}

  bool boardIs(BoardClass boardClass) const { return board.boardClass == boardClass; }
  bool boardBelow(BoardClass boardClass) const { return board.boardClass < boardClass; }

  // As good as anything that the board threatens.
  bool holdsTheNuts() const { return value >= board.score; }
  bool holdsFlush() const { return value.category() == kFlush; }
  bool holdsNutFlushCard() const { return std::ranges::count(cards, board.nutFlushCard) > 0; }
  // Or better, on a board without a pair.
  bool holdsTopTwoPair() const { return value >= kTwoPair + board.topRank && board.value < kPair; }
  bool drawsToFlush() const { return made.flushCount == 4; }
  bool drawsToStraight() const { return made.straightCount == 4; }
  bool hasDraw() const {
    return table.street != Street::River && (drawsToFlush() || drawsToStraight());
  }

  // The best hand is checked half of the time, unless there is nobody left to bet for it.
  Action BetOrTrap(Chance& chance) const { return BetElseCheck(!chance.OneIn(2) || actsLast()); }

  OmahaBoard board;
  Rating made;
  HandValue value;
};

Decision Decide(const Turn& turn, Chance& chance);

Action PreflopDecision(const Turn& turn);
Action FlopDecision(const OmahaSpot& spot, Chance& chance);
Action TurnRiverDecision(const OmahaSpot& spot, Chance& chance);

}  // namespace krav::omaha
