// The book in the hotel room that keeps the player's lifetime statistics. It writes nothing.
#pragma once

#include "services/services.h"

namespace krav::vok {

void Run(Services& services);

}  // namespace krav::vok
