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

// Whenever the player's money moves: should the run stop before the next move, the next start
// finds `result` carrying the `bankroll` that holds its cash-out, and settles the visit to it. Only
// the work file is written, and lightly (see Files::KeepFile): the saved bankroll stays as the
// visit found it, so that a power cut can take the visit back no further than its start.
void KeepResult(Files& files, GameResult result, Money bankroll);

struct SettledVisit {
  double tripHours = 0;
  std::int32_t bankroll = 0;
};

// Records the visit in the statistics and the trip clock of the player who played it, saves the
// bankroll that holds its cash-out and removes the work file, in one step. A visit of less than a
// minute adds no time, and only the money that it moved counts.
//
// A result that carries its bankroll settles to that. Another that names its player came with
// its `bankroll`. One that does not was written by a program that saves no bankroll: its money
// goes to the bankroll saved before the game, and the result is the selected player's.
SettledVisit SettleResult(Files& files, const GameResult& result, PlayTime length, Money bankroll);

}  // namespace krav
