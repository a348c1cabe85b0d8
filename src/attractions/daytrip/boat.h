// The tour boat. It is painted into the first scene, and is cut out of it to sail by.
#pragma once

#include "services/services.h"

namespace krav::daytrip {

// Leaves open water in its place.
Picture CutOutBoat(Screen& screen);

void SailPast(Services& services, const Picture& boat);

}  // namespace krav::daytrip
