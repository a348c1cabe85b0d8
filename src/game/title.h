// The title screen.
#pragma once

#include "services/services.h"

namespace krav::game {

// Stays until its music ends or the player has seen enough.
void ShowTitle(Services& services);

}  // namespace krav::game
