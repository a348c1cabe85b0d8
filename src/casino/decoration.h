// What a location adds to its picture from the trip, the time of day and chance, and what stands
// in front of the figure there.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Also decides whether something lies on the floor to be found.
void DrawDecoration(Hub& hub);

// For the scene that is on the screen, before the figure appears in it.
Figure::Foreground ForegroundOf(const Hub& hub);

}  // namespace krav::casino
