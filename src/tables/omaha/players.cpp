/*
 * Sends a turn to its street's rules. An OmahaSpot is built only after preflop, since its ratings
 * need a board.
 */
#include "tables/omaha/players.h"

namespace krav::omaha {

Decision Decide(const Turn& turn, Chance& chance) {
  if (turn.table.street == Street::Preflop) return PreflopDecision(turn);
  const OmahaSpot spot(turn);
  if (turn.table.street == Street::Flop) return FlopDecision(spot, chance);
  return TurnRiverDecision(spot, chance);
}

}  // namespace krav::omaha
