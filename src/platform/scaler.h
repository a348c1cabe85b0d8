// Stretches frames to any size, evenly sharp: a screen pixel that lies within one pixel of the
// frame takes its colour, and one that straddles two blends them by how much it covers of each.
#pragma once

#include <cstdint>

#include "platform/device.h"

namespace krav {

// The largest 4:3 area in the middle of a window.
Rect FourByThree(Size window);

// Writes 0xRRGGBB pixels, `pitch` to a row, for rows `first` to `last` of the frame. Returns the
// part of the target that it wrote.
Rect ScaleFrame(const Frame& frame, int first, int last, Size target, std::uint32_t* pixels,
                int pitch);

}  // namespace krav
