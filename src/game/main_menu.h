// The main menu, which is left only for a trip or for good.
#pragma once

#include "services/services.h"

namespace krav::game {

[[noreturn]] void RunMainMenu(Services& services);

}  // namespace krav::game
