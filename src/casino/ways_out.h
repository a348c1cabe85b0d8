// The ways in which a run ends in the hub: with the trip saved, or with the trip over.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Returns if the player keeps playing.
void QuitMenu(Hub& hub);

Next CheckOutDesk(Hub& hub);

// Returns unless the player is broke with nothing left to sell, or rich enough to go home.
void EndTripIfDue(Hub& hub);

}  // namespace krav::casino
