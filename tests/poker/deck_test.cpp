/*
 * Deals out a whole cut deck: 3 to 51 come first, then 2, 1 and the untouched 52.
 */
#include "common/poker/deck.h"

#include <gtest/gtest.h>

namespace krav {
namespace {

TEST(Deck, TheCutLeavesTheBottomCardAlone) {
  Deck deck;
  deck.Cut(2);
  EXPECT_EQ(deck.Deal().number(), 3);
  EXPECT_EQ(deck.Deal(48).back().number(), 51);
  for (const int number : {2, 1, 52}) EXPECT_EQ(deck.Deal().number(), number);
}

}  // namespace
}  // namespace krav
