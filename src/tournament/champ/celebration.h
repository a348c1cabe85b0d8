// The new world champion at the table, among the chips and the cash.
#pragma once

#include "common/saves/game_result.h"
#include "services/services.h"

namespace krav::champ {

// Lasts until the champion chooses to go home.
void Celebrate(Services& services, ChampionCards cards);

}  // namespace krav::champ
