// The doors that the figure walks through.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Shows the figure going in at a doorway, given by its top left corner.
void StepThrough(Hub& hub, Point doorway);

Next EnterShop(Hub& hub);
Next EnterTravelDesk(Hub& hub);
Next EnterPawnShop(Hub& hub);
Next EnterShowLounge(Hub& hub);
Next EnterRoom(Hub& hub);

}  // namespace krav::casino
