// The journey that begins every trip, in three scenes. A key or a left press cuts each one short.
#pragma once

#include "services/services.h"

namespace krav::game {

void NightFlight(Services& services);

void FlyOverDesert(Services& services);
void SitInCabin(Services& services);
void Land(Services& services);

// Shows a frame for as long as `pace`. False when the player wants to move on.
bool WatchFrame(Services& services, Duration pace);

}  // namespace krav::game
