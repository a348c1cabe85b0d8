/*
 * Hands each computer player's turn to the rules for its street, through a callable that keeps its
 * own copy of the habits.
 */
#include "tables/engine/no_limit/players.h"

namespace krav::no_limit {

ComputerPlayers PlayersWith(const Habits& habits) {
  return [habits](const Turn& turn, Chance& chance) {
    // Asked before the street, because the option is judged by rules of its own and not by
    // DecidePreflop.
    if (turn.isOption) return BigBlindOption(PreflopSpot(turn), habits, chance);
    if (turn.table.street == Street::Preflop) {
      return DecidePreflop(PreflopSpot(turn), habits, chance);
    }
    if (turn.table.street == Street::Flop) return DecideFlop(Spot(turn), chance);
    return DecideTurnOrRiver(Spot(turn), habits, chance);
  };
}

bool IsPricedIn(const Spot& spot) {
  return spot.potOddsAbove(6) && spot.value > kPair && spot.boardBelow(BoardClass::Paired) &&
         spot.stackAboveCalls(4);
}

}  // namespace krav::no_limit
