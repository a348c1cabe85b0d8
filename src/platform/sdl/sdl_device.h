// The desktop: a window, the user's mouse and keyboard, the real clock and the loudspeaker.
#pragma once

#include <memory>

#include "platform/device.h"

namespace krav {

// Throws FatalError when there is no display.
std::unique_ptr<Device> OpenSdlDevice();

}  // namespace krav
