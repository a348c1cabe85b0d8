// The way out of the menus: back into the player's trip, or off on a new one.
#pragma once

#include "services/services.h"

namespace krav::game {

[[noreturn]] void StartPlaying(Services& services, int playerNumber);

}  // namespace krav::game
