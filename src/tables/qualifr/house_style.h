// How the satellite's table looks, and how its players play.
#pragma once

#include "tables/engine/no_limit/no_limit_game.h"

namespace krav::qualifr {

TableStyle SatelliteStyle();
constexpr FlopStyle kSatellitePace = {
    .ticksBeforeFlop = 18, .ticksAfterFlopRound = 4, .ticksBeforeLaterCards = 1};

no_limit::Habits SatelliteHabits();

}  // namespace krav::qualifr
