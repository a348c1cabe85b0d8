/*
 * Checks how a board and a pair of hole cards are read. BoardFacts works out its score, class and
 * flush facts from the cards it is built with, and ClassifyStartingHand gives two cards a code and
 * a group.
 */
#include <gtest/gtest.h>

#include "common/poker/board_rating.h"
#include "common/poker/starting_hand.h"
#include "support/cards.h"

namespace krav {
namespace {

TEST(BoardRating, ScoresAndClasses) {
  using enum BoardClass;
  // Score and class are compared separately because neither settles the other: 708 goes with
  // Paired, Trips and Quads alike, and 411 with both three and four cards to a straight.
  const struct {
    const char* board;
    int score;
    BoardClass boardClass;
  } cases[] = {
      {"KD QC JH", 312, Plain},  // read as Q, K, J
      {"AD KC 5H", 313, Plain},           {"7D 9C 8H", 411, ThreeStraight},
      {"2D AC 3H", 405, ThreeStraight},   {"2D 9D KD", 514, ThreeFlush},
      {"8D 8C 3H", 708, Paired},          {"8D 8C 3H 3S", 708, TwoPair},
      {"8D 8C 8H", 708, Trips},           {"9D 8C 7H 6S", 411, FourStraight},
      {"9D 8D 7D 6D", 514, FourFlush},    {"9D 8D 7D 6D 5C", 514, FourStraight},
      {"8D 8C 8H 3S 3D", 708, FourFlush}, {"8D 8C 8H 8S", 708, Quads},
  };
  for (const auto& c : cases) {
    const BoardFacts facts(CardsOf(c.board));
    EXPECT_EQ(facts.score, c.score) << c.board;
    EXPECT_EQ(facts.boardClass, c.boardClass) << c.board;
  }
}

TEST(BoardRating, NoticesTheCardThatBringsAFlush) {
  EXPECT_FALSE(BoardFacts(CardsOf("AD 9D 2C KS")).gotWorse());
  // The same four cards as above and a third diamond, which comes last. The nut card is the king
  // of diamonds, as the king on the board is a spade.
  const BoardFacts facts(CardsOf("AD 9D 2C KS 6D"));
  EXPECT_TRUE(facts.gotWorse());
  EXPECT_EQ(facts.nutFlushCard, Card::FromCode("KD"));
}

TEST(StartingHand, CodesAndGroups) {
  // The order of the two cards does not matter: KS AS and an ace dealt first both give a code led
  // by the higher card. Suits show in the group alone, 1 for the suited AK and 2 for the other.
  const struct {
    const char* cards;
    const char* code;
    int group;
  } cases[] = {{"KS AS", "AK", 1}, {"KS AD", "AK", 2}, {"8H AH", "Ax", 5}, {"9H KC", "K9", 8},
               {"5C 5D", "55", 6}, {"2C 3C", "32", 8}, {"QS 7S", "Q7", 9}};
  for (const auto& c : cases) {
    const Cards cards = CardsOf(c.cards);
    const StartingHand hand = ClassifyStartingHand(cards[0], cards[1]);
    EXPECT_EQ(hand.code, c.code);
    EXPECT_EQ(hand.group, c.group) << c.cards;
  }
}

}  // namespace
}  // namespace krav
