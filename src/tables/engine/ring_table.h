// A visit to a cash game, from the buy-in to the way back into the casino.
#pragma once

#include "common/saves/game_result.h"
#include "tables/engine/game.h"

namespace krav {

struct RingRules {
  GameCode gameCode;
  std::string_view rebuy = " Buy-in ";
  // After so many hands, a human who has lost everything may come back with less than a full
  // buy-in.
  std::optional<int> shortBuyInAfter;
};

// A computer player tops up a stack that is nearly gone, or that is short and makes awkward bets.
bool NeedsRebuy(Money stack, Money stakeUnit);

// Seats the opponents, plays until the human leaves, and hands over to the casino.
[[noreturn]] void PlayRingTable(Services& services, Game& game, const RingRules& rules);

}  // namespace krav
