// The computer players on the turn and the river.
#include "tables/omaha/players.h"

namespace krav::omaha {
namespace {

using enum Action;
using enum BoardClass;

// The first rule that fits decides, so each may count on what those above it have settled. The
// nuts come before the check to another's raise, because they go through BetOrTrap.
Action WhenCheckedTo(const OmahaSpot& spot, Chance& chance) {
  if (spot.holdsTheNuts()) return spot.BetOrTrap(chance);
  if (!spot.nobodyElseRaisedLast() && spot.value < kTrips) return Check;
  if (spot.boardIs(Plain) && spot.value > spot.board.value + kCategory) return Bet;
  if (spot.boardIs(Trips)) return Check;
  if (spot.hasDraw() || spot.value > kFullHouse) return Bet;
  // Full houses and better have already bet, so what is left here is a flush.
  if (spot.value > kFlush) {
    return BetElseCheck(spot.holdsNutFlushCard() || spot.onTurn() || spot.boardBelow(Paired));
  }
  if (spot.value > kStraight && spot.boardBelow(ThreeFlush)) return Bet;
  if (spot.value > kTrips) {
    return BetElseCheck(spot.onTurn() || spot.boardIs(Plain) || spot.actsLast());
  }
  if (spot.holdsTopTwoPair()) return Bet;
  return BetElseCheck(spot.onTurn() && spot.actsLast() && chance.OneIn(2));
}

Action FacingABet(const OmahaSpot& spot) {
  const OmahaBoard& board = spot.board;
  const bool plainAndUnraised = spot.boardIs(Plain) && spot.raises() == 0;
  // Settles a flush on an unpaired board before the nuts rule is reached.
  if (spot.holdsFlush() && spot.boardBelow(Paired)) return RaiseElseCall(spot.holdsNutFlushCard());
  if (spot.holdsTheNuts()) return Raise;
  if (spot.value > kFullHouse) {
    // After a second raise, a board whose top rank is 9 asks for at least kFullHouse + 9; a
    // smaller full house just calls.
    return RaiseElseCall(spot.raises() < 2 || spot.value >= kFullHouse + board.topRank);
  }
  if (spot.boardIs(Trips) && spot.table.actionsSinceRaise > 3) return Fold;
  if ((spot.value > kStraight && spot.boardBelow(ThreeFlush)) || spot.hasDraw()) return Call;
  if (spot.value > kTrips) {
    // From a board of mere high cards, three categories up is trips.
    return RaiseElseCall(plainAndUnraised && spot.value >= board.value + 3 * kCategory);
  }
  if (spot.value < kTwoPair && !spot.hasOneRival()) return Fold;
  if (spot.value >= kTwoPair && plainAndUnraised) return Call;
  // Two pair or better comes this far only after a raise or on a board that is not Plain, and in
  // the second case it folds.
  return CallElseFold(spot.value >= board.value + kCategory && spot.boardIs(Plain) &&
                      spot.potOddsAbove(5));
}

}  // namespace

Action TurnRiverDecision(const OmahaSpot& spot, Chance& chance) {
  return spot.toCall == 0 ? WhenCheckedTo(spot, chance) : FacingABet(spot);
}

}  // namespace krav::omaha
