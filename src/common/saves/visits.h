// A visit to a game, as the files keep it: the result so far and the money on the way, and at the
// end the statistics, the trip clock and the bankroll, always changed together.
#pragma once

#include <cstdint>

#include "common/saves/game_result.h"

namespace krav {

struct PlayTime {
  int playHours = 0;
  int playMinutes = 0;

  double inHours() const { return playHours + playMinutes / 60.0; }

  friend bool operator==(PlayTime, PlayTime) = default;
};

// By the minute hand alone, and across midnight if need be.
PlayTime PlayLength(TimeOfDay start, TimeOfDay now);
// A tournament is not timed.
PlayTime VisitLength(const GameResult& result, TimeOfDay now);

double TripHoursAfter(double tripHours, GameCode game, PlayTime length);

// At the end of each hand or play: should the run stop before the next, the next start finds
// `result` with the `bankroll` that already holds its cash-out, and settles the visit.
void KeepResult(Files& files, const GameResult& result, Money bankroll);

struct SettledVisit {
  double tripHours = 0;
  std::int32_t bankroll = 0;
};

// Records the visit in the statistics and the trip clock of the player who played it, saves the
// bankroll that holds its cash-out and removes the work file, in one step. A visit of less than a
// minute adds no time, and only the money that it moved counts.
//
// A result that names its player came with its `bankroll`. One that does not was written by a
// program that saves no bankroll: its money goes to the bankroll saved before the game, and the
// result is the selected player's.
SettledVisit SettleResult(Files& files, const GameResult& result, PlayTime length, Money bankroll);

}  // namespace krav
