/*
 * Checks that amounts are written with the letter O for zero, and that text is centred on the
 * middle column of a scene.
 */
#include <gtest/gtest.h>

#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

TEST(Text, MoneyAndCentring) {
  EXPECT_EQ(FormatMoney(0), "$O");
  EXPECT_EQ(FormatMoney(500), "$5OO");
  EXPECT_EQ(FormatMoney(2'160'000), "$2,16O,OOO");
  EXPECT_EQ(FormatMoney(-125'000), "-$125,OOO");
  EXPECT_EQ(CentredColumn(Blanks(11), kSceneMiddleColumn), 16);
  EXPECT_EQ(CentredColumn(Blanks(13), kSceneMiddleColumn), 14);
}

}  // namespace
}  // namespace krav
