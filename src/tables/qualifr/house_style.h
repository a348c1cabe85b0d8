// How the satellite's table looks, and how its players play.
#pragma once

#include "tables/engine/flop_game.h"
#include "tables/engine/no_limit/players.h"
#include "tables/engine/table_style.h"

namespace krav::qualifr {

TableStyle SatelliteStyle();
constexpr FlopStyle kSatellitePace = {
    .ticksBeforeFlop = 18, .ticksAfterFlopRound = 4, .ticksBeforeLaterCards = 1};

no_limit::Habits SatelliteHabits();

}  // namespace krav::qualifr
