// The trip clock. It runs only while the player is in a game, and counts down to the championship.
#pragma once

#include <string>

#include "common/saves/game_result.h"

namespace krav::casino {

// Hours into the trip.
constexpr double kLastSatelliteStarts = 6.8;
constexpr double kSideGamesClose = 7.5;
constexpr double kChampionshipStarts = 8.0;
constexpr double kWinnersGoHome = 8.3;
constexpr double kChampionshipOver = 9.0;

struct PlayTime {
  int playHours = 0;
  int playMinutes = 0;

  double inHours() const { return playHours + playMinutes / 60.0; }

  friend bool operator==(PlayTime, PlayTime) = default;
};

// By the minute hand alone, and across midnight if need be.
PlayTime PlayLength(TimeOfDay start, TimeOfDay now);

double TripHoursAfter(double tripHours, GameCode game, PlayTime length);

// How long the player has left to enter.
std::string TournamentNotice(double tripHours, Money bankroll);

}  // namespace krav::casino
