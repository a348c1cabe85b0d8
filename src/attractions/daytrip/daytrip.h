// The lake tour: a stroll along the shore. The car goes back to the hotel, and whoever wanders off
// the far end of the beach is robbed.
#pragma once

#include "services/services.h"

namespace krav::daytrip {

void Run(Services& services);

}  // namespace krav::daytrip
