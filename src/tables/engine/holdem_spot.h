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

  bool boardBelow(BoardClass boardClass) const { return board.boardClass < boardClass; }
  // Pairs of the board's highest ranks, without kickers.
  int topPair() const { return kPair + board.topRank; }
  int secondPair() const { return kPair + board.secondRank; }

  // As good as anything that the board threatens.
  bool holdsTheNuts() const { return value >= board.score; }
  bool holdsOverpair() const { return hand.isPair() && hand.highRank > board.topRank; }
  bool holdsOvercards() const { return hand.lowRank > board.topRank; }
  bool holdsAceOrKing() const { return hand.highRank >= kKing; }
  bool holdsNutFlushCard() const {
    return cards[0] == board.nutFlushCard || cards[1] == board.nutFlushCard;
  }
  // With both hole cards.
  bool drawsToFlush() const { return made.flushCount == 4 && hand.isSuited; }
  bool drawsToStraight() const { return made.straightCount == 4; }

  StartingHand hand;
  BoardFacts board;
  Rating made;
  HandValue value;
};

}  // namespace krav
