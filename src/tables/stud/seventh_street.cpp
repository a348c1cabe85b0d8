// The computer players with all seven cards.
#include "tables/stud/players.h"

namespace krav::stud {
namespace {

using enum Action;

// Checks when a board beats the hand, or when a lone rival shows four to a draw and the hand is
// not strong enough for it.
Action WhenCheckedTo(const StudSpot& spot) {
  if (spot.value < spot.showing.highBoardValue) return Check;
  if (spot.hasOneRival()) {
    const Rating other = spot.showing.board(spot.otherSeat());
    if (other.flushCount == 4 && spot.value < kStraight) return Check;
    if (other.straightCount == 4 && spot.value < kFlush) return Check;
  }
  // Kings up will bet, jacks up will not.
  return BetElseCheck(spot.value > kTwoPair + kQueen);
}

Decision FacingABet(const StudSpot& spot) {
  const Table& table = spot.table;
  // Comes first, since a hand that loses to the cards on view cannot win by calling.
  if (spot.value < spot.showing.highBoardValue) return {Fold, " Beat showing "};
  if (spot.value > kFlush) return Raise;
  if (spot.value > kStraight) return RaiseElseCall(spot.raises() < 2);
  if (table.actionsSinceRaise > 2 && spot.value < kTwoPair) return Fold;
  // Straights and better are settled above, so this is trips.
  if (spot.value > kTrips) return RaiseElseCall(table.liveCount() > 3 && spot.raises() < 2);
  return CallElseFold(spot.potOddsAbove(4));
}

}  // namespace

Decision SeventhStreetDecision(const StudSpot& spot) {
  return spot.toCall == 0 ? WhenCheckedTo(spot) : FacingABet(spot);
}

}  // namespace krav::stud
