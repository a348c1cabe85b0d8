// The chip race, as the player sees it.
#pragma once

#include "tournament/colorup/chip_race.h"

namespace krav::colorup {

void ShowRace(Services& services, const TournamentState& before, const ChipRace& race);

}  // namespace krav::colorup
