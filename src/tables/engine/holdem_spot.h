// What a computer player at any hold'em table makes of its cards once there is a board.
#pragma once

#include "common/poker/board_rating.h"
#include "common/poker/starting_hand.h"
#include "tables/engine/turn.h"

namespace krav {

struct HoldemSpot : Turn {
  explicit HoldemSpot(const Turn& turn)
      : Turn(turn),
        hand(ClassifyStartingHand(cards[0], cards[1])),
        board(table.board),
        made(EvaluateKnownCards(Joined(cards, table.board))),
        value(made.value) {}

  bool boardIs(BoardClass boardClass) const { return board.boardClass == boardClass; }
  bool boardBelow(BoardClass boardClass) const { return board.boardClass < boardClass; }
  // Pairs of the board's highest ranks, without kickers.
  int topPair() const { return kPair + board.topRank; }
  int secondPair() const { return kPair + board.secondRank; }

  // As good as anything that the board threatens.
  bool holdsTheNuts() const { return value >= board.score; }
  // The board offers nothing better than a flush.
  bool flushIsBest() const { return board.score > kFlush && board.score < kFullHouse; }
  bool holdsOverpair() const { return hand.isPair() && hand.highRank > board.topRank; }
  bool holdsOvercards() const { return hand.lowRank > board.topRank; }
  bool holdsAceOrKing() const { return hand.highRank >= kKing; }
  bool holdsNutFlushCard() const {
    return cards[0] == board.nutFlushCard || cards[1] == board.nutFlushCard;
  }
  // With both hole cards.
  bool drawsToFlush() const { return made.flushCount == 4 && hand.isSuited; }
  bool drawsToStraight() const { return made.straightCount == 4; }
  bool hasDraw() const { return drawsToFlush() || drawsToStraight(); }
  // Even to a flush with one hole card.
  bool hasAnyDraw() const { return made.flushCount == 4 || drawsToStraight(); }
  // A frightening card is a chance to bluff, unless the last raiser is leading the betting.
  bool mayBluff() const { return board.gotWorse() && table.closingSeat != table.lastRaiser; }

  StartingHand hand;
  BoardFacts board;
  Rating made;
  HandValue value;
};

}  // namespace krav
