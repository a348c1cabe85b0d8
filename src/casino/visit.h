// Coming back from a game: its result goes into the trip clock and the lifetime totals, and is
// shown to the player.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Does nothing unless a game has just ended.
void SettleVisit(Hub& hub);

}  // namespace krav::casino
