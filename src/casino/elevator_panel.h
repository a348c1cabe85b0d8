// The elevator's panel of floor buttons.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Shows the panel beside the cabin until a floor is chosen.
Floor ElevatorPanel(Hub& hub);

}  // namespace krav::casino
