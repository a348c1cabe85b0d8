// Hands of Omaha cut short by a closed window once the human is all in on a blind.
#include "support/cut_short.h"

#include <gtest/gtest.h>

#include "tables/omaha/omaha_game.h"

namespace krav::omaha {
namespace {

// Everybody has half a big blind, so the blinds, the human's among them, are all in, and so is
// whoever calls. Whose best hand is two of its four cards and three from the board.
TEST(OmahaCutShort, AllInTheCardsPlayTheHandAsTheShowdownWould) {
  EXPECT_GT(ExpectEveryCutToBeKept<OmahaGame>(Sandbox(), 10, 5, {1, 2, 3, 4}, 300), 0);
}

}  // namespace
}  // namespace krav::omaha
