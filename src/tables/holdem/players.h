// The computer players of limit hold'em. Each list of rules is read from the top, and the first
// rule that applies decides.
#pragma once

#include "tables/engine/holdem_spot.h"

namespace krav::holdem {

Decision Decide(const Turn& turn, Chance& chance);

Action PreflopDecision(const Turn& turn, Chance& chance);
Action BigBlindOption(const Turn& turn);
Action FlopDecision(const HoldemSpot& spot, Chance& chance);
Decision TurnRiverDecision(const HoldemSpot& spot, Chance& chance);

// The two seats that act first before the flop.
inline bool SitsEarly(const Table& table, Seat seat) {
  return table.positionOf(seat) == 3 || table.positionOf(seat) == 4;
}

}  // namespace krav::holdem
