// A satellite in progress, and the player's ".sat" file that carries it from one run to the next.
#pragma once

#include <optional>

#include "common/tournament/tournament_state.h"

namespace krav::qualifr {

constexpr Money kStartingChips = 2'000;

// It is a tournament of one table and one day, without antes. The raise counts are not saved.
using SatelliteState = TournamentState;

// Everybody has chips, the human too. A stake that is not one of the big blinds means the first.
SatelliteState CreateSatelliteState(int stakeUnit, Chance& chance);
// The satellite at its next level, if the time has come. Levels grow longer as players go out.
std::optional<SatelliteState> RaiseBlindLevel(SatelliteState satellite);

// None when the player has no satellite to resume.
std::optional<SatelliteState> ReadSatelliteState(const Files& files);
// Kept up to date at every move, as Files::KeepFile keeps a file: on the disc to stay by the next
// hand-over, or the end of the run.
void WriteSatelliteState(Files& files, const SatelliteState& satellite);

}  // namespace krav::qualifr
