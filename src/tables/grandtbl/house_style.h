// How the championship's table looks, and how its players play.
#pragma once

#include "tables/engine/flop_game.h"
#include "tables/engine/no_limit/players.h"
#include "tables/engine/table_style.h"

namespace krav::grandtbl {

// The chips in play depend on the blinds.
TableStyle ChampionshipStyle(Money bigBlind);
constexpr FlopStyle kChampionshipPace = {.ticksBeforeFlop = 0};

no_limit::Habits ChampionshipHabits();

}  // namespace krav::grandtbl
