/*
 * Picks the rules for a computer player's turn: the option and preflop work from the Turn itself,
 * later streets from a HoldemSpot built on it.
 */
#include "tables/holdem/players.h"

namespace krav::holdem {

Decision Decide(const Turn& turn, Chance& chance) {
  if (turn.isOption) return BigBlindOption(turn);
  if (turn.table.street == Street::Preflop) return PreflopDecision(turn, chance);
  const HoldemSpot spot(turn);
  if (turn.table.street == Street::Flop) return FlopDecision(spot, chance);
  return TurnRiverDecision(spot, chance);
}

}  // namespace krav::holdem
