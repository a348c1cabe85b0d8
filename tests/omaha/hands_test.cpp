/*
 * Checks how Omaha cards are rated: four starting cards by a score, hole cards and board by the
 * best hand they make, and a board by its score and class. Each test turns written cards into a
 * hand with CardsOf and compares the rating with a figure worked out beforehand.
 */
#include "tables/omaha/hands.h"

#include <gtest/gtest.h>

#include "support/cards.h"
#include "tables/omaha/board.h"

namespace krav::omaha {
namespace {

TEST(OmahaHands, StartingScores) {
  const std::pair<const char*, int> kCases[] = {
      {"AS AH KS KH", -10}, {"TS TH 9S 9H", 25}, {"KS AC AD AH", 54}, {"KS 7D 5C 2H", 54},
      {"AS KS QS JD", 22},  {"AS KS QS JS", 21}, {"AS 7S KH 2H", 39},
  };
  for (const auto& [cards, score] : kCases) {
    EXPECT_EQ(OmahaStartScore(CardsOf(cards)), score) << cards;
  }
}

TEST(OmahaHands, AreTwoOwnCardsAndThreeFromTheBoard) {
  const auto best = [](const char* hole, const char* board) {
    return BestOmahaHand(CardsOf(hole), CardsOf(board));
  };
  // Four spades in the hand and one on the board are no flush, since just two of the four may
  // play.
  EXPECT_EQ(HandName(best("AS KS 9S 4S", "2S 7H 8D JC 3C").value), "A High");
  EXPECT_EQ(HandName(best("AS 3H 9D 4C", "2S 7S 8S JS").value), "A High");
  // The digits are places counted from zero through the hole cards and on through the board: 1, 3,
  // 4, 5 and 7 are three aces and two kings.
  EXPECT_EQ(best("3C AS 4D AH", "AD KC 7S KD 2H").pick, "13457");
  // A draw counts even if it is not in the best hand.
  EXPECT_EQ(best("KH KD 9S 4S", "KS 7S 2D").flushCount, 4);
}

TEST(OmahaBoard, IsReadInTheOrderOfItsRanks) {
  using enum BoardClass;
  const std::tuple<const char*, int, BoardClass> kCases[] = {
      {"2C KS 8D", 313, Plain},
      {"9D KS QH", 413, ThreeStraight},
      {"AD KC QH", 414, ThreeStraight},
      {"4D AC 2H", 405, ThreeStraight},
      {"9S 8D 7H 6C", 411, ThreeStraight},
      {"JS 7S 3S 2S", 514, ThreeFlush},
      {"8C 3H 8D", 708, Paired},
      {"9C 5S 9D 5H", 709, TwoPair},
      {"9S 8D 7H 6C 5C", 411, Trips},
  };
  for (const auto& [cards, score, boardClass] : kCases) {
    const OmahaBoard board = RateOmahaBoard(CardsOf(cards));
    EXPECT_EQ(board.score, score) << cards;
    EXPECT_EQ(board.boardClass, boardClass) << cards;
  }
  // With the ace and king of spades on the board, the queen is the highest spade a player can
  // still hold.
  EXPECT_EQ(RateOmahaBoard(CardsOf("4S KS AS")).nutFlushCard, Card::FromCode("QS"));
}

}  // namespace
}  // namespace krav::omaha
