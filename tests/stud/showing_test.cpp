/*
 * Checks how few cards are evaluated for draws, and how `Showing` keeps track of open pairs and
 * the highest board. `CheckOpenPair` both returns whether to announce a pair and may record its
 * seat as the one to fear.
 */
#include "tables/stud/showing.h"

#include <gtest/gtest.h>

#include "support/cards.h"

namespace krav::stud {
namespace {

// An ace counts at the top of a run but not at the bottom, and two cards of a suit among four
// count as 0, not 2.
TEST(StudHandEvaluation, CountsDrawsAmongFewCards) {
  EXPECT_EQ(EvaluateStudHand(CardsOf("QS AH KD")).straightCount, 3);
  EXPECT_EQ(EvaluateStudHand(CardsOf("AS 2H 3D")).straightCount, 0);
  EXPECT_EQ(EvaluateStudHand(CardsOf("AH 9S 7H 2H")).flushCount, 3);
  EXPECT_EQ(EvaluateStudHand(CardsOf("AH 9S 7S 2H")).flushCount, 0);
}

TEST(Showing, OnlyAFirstOpenPairIsAnnouncedAndOnlyOneUpToTheDoorCardIsFeared) {
  const struct {
    const char* cards;
    bool announced;
    bool feared;
  } kCases[] = {
      {"9S 9H", true, true},       {"9S KH", false, false},    {"9S 4H 4D", true, true},
      {"9S KH KD", true, false},   {"9S 9H 9D", false, false}, {"9S 9H 4D 4C", false, false},
      {"9S KH 4D 9C", true, true},
  };
  for (const auto& c : kCases) {
    // A new one for each case, because the feared seat outlasts the call.
    Showing showing;
    showing.upCards[2] = CardsOf(c.cards);
    EXPECT_EQ(showing.CheckOpenPair(2), c.announced) << c.cards;
    EXPECT_EQ(showing.openPairSeat == 2, c.feared) << c.cards;
  }
}

TEST(Showing, TheHighestPairIsFearedUnlessItIsTheUnraisedBringIns) {
  Showing showing = {
      .upCards = {{CardsOf("8S 8H"), CardsOf("8D 8C"), CardsOf("7S 7H"), CardsOf("9S 9H")}},
      .unraisedBringInSeat = 4};
  for (const Seat seat : {1, 2, 3, 4}) showing.CheckOpenPair(seat);
  // Of the equal eights the later seat is kept, while `HighBoard` below names the earlier.
  EXPECT_EQ(showing.openPairSeat, 2);

  Table table = {.seatCount = 4};
  EXPECT_EQ(showing.HighBoard(table), 4);
  table.Muck(4);
  EXPECT_EQ(showing.HighBoard(table), 1);
}

}  // namespace
}  // namespace krav::stud
