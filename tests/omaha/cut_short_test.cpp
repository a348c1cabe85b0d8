// Hands of Omaha cut short by a closed window once the human is all in on a blind.
#include "support/cut_short.h"

#include <gtest/gtest.h>

#include "tables/omaha/omaha_game.h"

namespace krav::omaha {
namespace {

// Everybody has half a big blind, so the blinds, the human's among them, are all in, and so is
// whoever calls. A close at any
// moment leaves what a kill would, and once nobody can bet, what the hand goes on to pay: with four
// cards each, whose best hand is two of them and three from the board.
TEST(OmahaCutShort, AllInTheCardsPlayTheHandAsTheShowdownWould) {
  const Sandbox sandbox;
  int leftToTheCards = 0;
  for (const std::uint64_t seed : {1, 2, 3, 4}) {
    Chance chance(seed);
    const Deck deck = ShuffleDeck(chance);
    const HandCutShort paid = PlayCutShort<OmahaGame>(sandbox, 10, 5, deck, std::nullopt);
    for (int ticks = 0; ticks <= 300; ticks += 6) {
      SCOPED_TRACE(testing::Message() << seed << ", closed after " << ticks << " ticks");
      const HandCutShort cut = PlayCutShort<OmahaGame>(sandbox, 10, 5, deck, ticks);
      if (!cut.kept) continue;
      EXPECT_EQ(cut.kept->stacks, cut.ended);
      if (cut.leftToTheCards()) {
        EXPECT_EQ(cut.ended, paid.ended);
        ++leftToTheCards;
      }
    }
  }
  EXPECT_GT(leftToTheCards, 0);
}

}  // namespace
}  // namespace krav::omaha
