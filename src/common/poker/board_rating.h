// How the computer players read the community cards: what might somebody make of them?
#pragma once

#include <optional>

#include "common/poker/hand_eval.h"

namespace krav {

// The threats in a board, judged by every three of its cards.
struct BoardThreat {
  // The best hand that two more cards could make, on the scale of hand values.
  int score = 0;
  int topRank = 0;
  int secondRank = 0;
  std::optional<Card> nutFlushCard;  // only when three cards share a suit
};

// Takes the cards in the order given, which should be from the highest down.
BoardThreat RateBoardTriples(const Cards& board);
// As the hold'em players do it. They sort the cards by their codes, so that to them a ten is the
// highest card and an ace lies between the jack and the nine.
BoardThreat RateBoard(Cards board);

// From the most harmless to the most frightening.
enum class BoardClass {
  Plain = 1,
  ThreeStraight,
  ThreeFlush,
  Paired,
  TwoPair,
  Trips,
  FourStraight,  // or a straight
  FourFlush,     // or a flush, or a full house
  Quads,
};

// `own` is the rating of the board's cards alone.
BoardClass StrengthClass(int boardScore, const Rating& own);

// All that a hold'em player sees in a flop, turn or river.
struct BoardFacts : BoardThreat {
  explicit BoardFacts(const Cards& board);

  // Whether the latest card made a whole new category of hand possible.
  bool gotWorse() const { return score > previousScore + kCategory; }

  int previousScore = 0;  // of the street before; on the flop, its own
  HandValue value;
  int flushCount = 0;
  BoardClass boardClass = BoardClass::Plain;
};

}  // namespace krav
