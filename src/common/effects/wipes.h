// Closing the picture like a shutter, from the edges inwards, on the page being drawn.
#pragma once

#include "services/services.h"

namespace krav {

// Takes the same time in either screen mode.
void ClosingBoxWipe(Services& services);

}  // namespace krav
