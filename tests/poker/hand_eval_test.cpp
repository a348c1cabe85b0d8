/*
 * Checks the hand evaluator, first against the known counts of poker and then on single hands.
 * RankFiveCardHand takes exactly five cards, while EvaluateKnownCards also takes fewer or more and
 * reports draws and the cards it picked. Both give a HandValue, which orders hands and from which
 * HandName makes the text.
 */
#include "common/poker/hand_eval.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "support/cards.h"

namespace krav {
namespace {

TEST(HandEval, AllFiveCardHandsGiveTheKnownCounts) {
  std::map<int, int> counts;
  // Hands of equal strength have to give equal values, or this set would grow beyond the number of
  // different strengths.
  std::set<HandValue> values;
  ForEveryHand([&](std::span<const Card> five) {
    const HandValue value = RankFiveCardHand(five).value;
    ++counts[value.category()];
    values.insert(value);
  });
  // Royal flushes have no entry of their own: the 40 straight flushes include the four of them.
  const std::map<int, int> known = {
      {kStraightFlush, 40}, {kQuads, 624},       {kFullHouse, 3'744},
      {kFlush, 5'108},      {kStraight, 10'200}, {kTrips, 54'912},
      {kTwoPair, 123'552},  {kPair, 1'098'240},  {kHighCard, 1'302'540}};
  EXPECT_EQ(counts, known);
  EXPECT_EQ(values.size(), 7'462);
}

TEST(HandEval, ValuesAndNames) {
  // The hundreds are the kind of hand, the rest its ranks, two digits each: 108.140904 is a pair
  // of 8's with ace, 9 and 4. In the last row the third pair is dropped, because the queen is the
  // better fifth card.
  const struct {
    const char* cards;
    double value;
    const char* name;
  } cases[] = {
      {"3D AS 9H KC 5D", 14.13090503, "A High"},
      {"8D 4S 8H AC 9D", 108.140904, "Pair 8's"},
      {"4D 4S TH TC AD", 210.0414, "10's and 4's"},
      {"7D 7S 7H KC 2D", 307.1302, "Trip 7's"},
      {"AD 2S 3H 4C 5D", 405, "Wheel"},
      {"6D 7S 8H 9C TD", 410, "10 High straight"},
      {"2H 7H 8H 9H QH", 512.09080702, "Q High flush"},
      {"3D 3S 3H KC KD", 603.13, "3's full of K's"},
      {"JD JS JH JC AD", 711.14, " Four J's"},
      {"AS 2S 3S 4S 5S", 805, "5 High St. Flush"},
      {"9C TC JC QC KC", 813, "K High St. Flush "},
      {"AC TC JC QC KC", 814, "Royal Flush"},
      {"AD AS KD KS 2C 2D QH", 214.1312, "A's and K's"},
  };
  for (const auto& c : cases) {
    const HandValue value = EvaluateKnownCards(CardsOf(c.cards)).value;
    EXPECT_DOUBLE_EQ(value.number(), c.value) << c.cards;
    EXPECT_EQ(HandName(value), c.name);
  }
}

// Cards still to come add no digits, so A, K, Q and J give 14.131211. The counts look at all the
// cards: in the last row 2H is no part of the best hand, but makes the fourth heart.
TEST(HandEval, DrawsAndUnfinishedHands) {
  const struct {
    const char* cards;
    double value;
    int flushCount;
    int straightCount;
  } cases[] = {
      {"9H 8H 7H", 9.0807, 3, 3},       {"AH KD QC", 14.1312, 0, 0},
      {"AH KD QC JC", 14.131211, 0, 4}, {"KH KD 3C 3S", 203, 0, 0},
      {"5H 5D 5C 5S", 705, 0, 0},       {"AH KH QH JH 2C", 14.13121102, 4, 0},
      {"AD 2S 3H 4C 5D", 405, 0, 4},    {"9H 9D 8H 7H 6C 2H", 109.080706, 4, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards);
    const Rating rating = EvaluateKnownCards(CardsOf(c.cards));
    EXPECT_DOUBLE_EQ(rating.value.number(), c.value);
    EXPECT_EQ(rating.flushCount, c.flushCount);
    EXPECT_EQ(rating.straightCount, c.straightCount);
  }
}

TEST(HandEval, OfEqualHandsTheOneWithTheHoleCardsIsPicked) {
  // Either nine completes the straight. The one at place 0, among the two hole cards that come
  // first, has to win over the one at place 2.
  EXPECT_EQ(EvaluateKnownCards(CardsOf("9D 2C 9H 8S 7C 6D 5H")).pick, "03456");
}

}  // namespace
}  // namespace krav
