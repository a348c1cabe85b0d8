// The trip clock. It runs only while the player is in a game, and counts down to the championship.
#pragma once

#include <string>

#include "common/saves/visits.h"

namespace krav::casino {

// Hours into the trip.
constexpr double kLastSatelliteStarts = 6.8;
constexpr double kSideGamesClose = 7.5;
constexpr double kChampionshipStarts = 8.0;
constexpr double kWinnersGoHome = 8.3;

// How long the player has left to enter.
std::string TournamentNotice(double tripHours, Money bankroll);

}  // namespace krav::casino
