// The computer players on fourth street, where an open pair allows the big bet.
#include "tables/stud/players.h"

namespace krav::stud {
namespace {

using enum Action;

// PutIn takes the whole amount, call included: at a stake of 20 with 20 to call, an open pair
// makes it 20 + 40 = 60, and without one it is 40.
Decision BetTheMost(const StudSpot& spot) {
  const Money step = (spot.showing.openPairFlag ? 2 : 1) * spot.table.stakeUnit;
  return Decision::PutIn(spot.toCall + step);
}

// Against a single rival, what is known of that rival is weighed before the own hand. An unraised
// bring-in without a pair showing is bet into with any cards.
Decision WhenCheckedTo(const StudSpot& spot) {
  if (spot.seat == spot.openPairSeat) return BetTheMost(spot);
  if (spot.hasOneRival()) {
    const Seat other = spot.otherSeat();
    const bool othersBoardIsBare = spot.showing.board(other).value < kPair;
    if (other == spot.showing.unraisedBringInSeat && othersBoardIsBare) return Bet;
    if (other == spot.table.lastRaiser && !spot.drawsToFlush()) return Check;
  }
  if (spot.improved() || spot.raisedLast()) return BetTheMost(spot);
  // A pair of sixes is enough, a pair of fours is not.
  return spot.value > kPair + 5 || spot.hasDraw() ? BetTheMost(spot) : Check;
}

// It started with three of a suit, and has a pair, an ace or a new king to go with them.
bool HasFlushHopes(const StudSpot& spot) {
  // The first two cards and the door card are the three it started with; the last in the list is
  // the newest.
  const Cards& cards = spot.cards;
  if (cards[0].suit != cards[1].suit || cards[0].suit != cards[kDoorCard].suit) return false;
  return spot.value > kPair || cards.back().rank >= kKing || spot.topRank == kAce;
}

// The seat with the open pair stays in whatever it holds, and another seat's open pair folds the
// rest, before completer, flush hopes or two pair are looked at.
Decision FacingABet(const StudSpot& spot, Chance& chance) {
  const bool mayRaise = spot.raises() < 2;
  if (spot.openPairSeat == spot.seat) return mayRaise ? BetTheMost(spot) : Call;
  if (spot.openPairSeat != kNoSeat) return Fold;
  if (spot.seat == spot.showing.completerSeat || HasFlushHopes(spot)) return Call;
  // From trips upwards it goes on raising where two pair stops at the second raise.
  if (spot.value > kTwoPair) return mayRaise || spot.value > kTrips ? BetTheMost(spot) : Call;
  if (spot.hasDraw() && spot.table.actionsSinceRaise > 2 && mayRaise) return BetTheMost(spot);
  if (spot.value > kPair && mayRaise) return Call;
  // The chance is drawn before mayRaise is looked at, so a draw that may not raise still uses one
  // up. Swapping the two would shift later random choices.
  if (spot.hasDraw()) return RaiseElseCall(chance.OneIn(4) && mayRaise);
  return CallElseFold(spot.isLooseCaller() && spot.raises() == 1 && spot.made.flushCount > 2);
}

}  // namespace

Decision FourthStreetDecision(const StudSpot& spot, Chance& chance) {
  return spot.toCall == 0 ? WhenCheckedTo(spot) : FacingABet(spot, chance);
}

}  // namespace krav::stud
