// The beginning of a run: finding the installation, starting the sound, and the title.
#pragma once

#include "services/services.h"

namespace krav::game {

void StartUp(Services& services);

}  // namespace krav::game
