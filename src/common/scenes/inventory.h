// The player's pockets, turned out on the table screen.
#pragma once

#include <string_view>

#include "common/scenes/traveller.h"

namespace krav {

// A click on an item names it. Returns in the scene mode, with an empty screen, after a click
// outside the pockets, a right click or a key. `notice` is written along the bottom.
void InventoryScreen(Services& services, const Traveller& traveller, std::string_view notice = {});

}  // namespace krav
