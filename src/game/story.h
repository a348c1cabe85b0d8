// The page that tells a newcomer what they have come for.
#pragma once

#include "common/saves/players.h"
#include "services/services.h"

namespace krav::game {

// Returns after a key or a click.
void NewTripStory(Services& services, const PlayerRecord& player);

}  // namespace krav::game
