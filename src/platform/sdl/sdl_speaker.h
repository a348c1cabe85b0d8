// The loudspeaker, through SDL's mixer.
#pragma once

#include <memory>

#include "platform/device.h"

namespace krav {

// Null when the machine has no audio.
std::unique_ptr<Speaker> OpenSdlSpeaker();

}  // namespace krav
