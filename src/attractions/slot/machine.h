// The slot machine: three reels of bars and sevens, for one to three coins a spin.
#pragma once

#include "services/services.h"

namespace krav::slot {

// A whole visit, from the buy-in to the hand-over. `luck` stops the reels.
[[noreturn]] void PlayMachine(Services& services, Chance& luck);

void Run(Services& services);

}  // namespace krav::slot
