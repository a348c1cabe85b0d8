// A slow and obvious way to compare poker hands, which shares nothing with the game's own.
#pragma once

#include <vector>

#include "common/poker/card.h"

namespace krav {

// The greater of two is the better hand.
using PlainStrength = std::vector<int>;

// Of the best five cards, or of the best five of which exactly two are the player's own.
PlainStrength BestPlainStrength(const Cards& own, const Cards& board, bool exactlyTwoOwn);

}  // namespace krav
