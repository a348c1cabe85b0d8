// The credits, which are as invented as everybody else in the hotel.
#pragma once

#include "services/services.h"

namespace krav::game {

// Returns after a click.
void CreditsScreen(Services& services);

}  // namespace krav::game
