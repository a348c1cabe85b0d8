// The computer players on the flop.
#include "tables/omaha/players.h"

namespace krav::omaha {
namespace {

using enum Action;
using enum BoardClass;

Action WhenCheckedTo(const OmahaSpot& spot, Chance& chance) {
  if (spot.holdsTheNuts()) return spot.BetOrTrap(chance);
  // On three of a kind only the nuts, handled above, may bet.
  if (spot.boardIs(Trips)) return Check;
  if (spot.drawsToFlush() && spot.boardBelow(Paired)) return Bet;
  // A straight draw needs a board below ThreeFlush, because a straight loses to a flush even when
  // it gets there.
  if (spot.drawsToStraight() && spot.boardBelow(ThreeFlush)) return Bet;
  if (spot.value > kTrips || spot.holdsTopTwoPair()) return Bet;
  const bool boardOffersDraws = spot.boardIs(ThreeStraight) || spot.boardIs(ThreeFlush);
  if (spot.table.liveCount() <= 3 && spot.value > kPair && !boardOffersDraws) return Bet;
  return BetElseCheck(spot.actsLast() && chance.OneIn(2));
}

// A bet and a raise mean that somebody has what the board offers.
bool FearsTheRaiser(const OmahaSpot& spot) {
  if (spot.toCall <= spot.table.stakeUnit || spot.hasOneRival()) return false;
  // Three of the board's top card, or better, fears nobody. With K-9-8 up, three kings stay while
  // three nines go on to the tests of the board.
  if (spot.value >= kTrips + spot.board.topRank) return false;
  return (spot.boardIs(ThreeFlush) && !spot.drawsToFlush()) ||
         (spot.boardIs(ThreeStraight) && !spot.drawsToStraight());
}

Action FacingABet(const OmahaSpot& spot) {
  const bool unraised = spot.raises() == 0;
  // This asks for more than one category above the board's own value. On J-7-2 a pair of queens
  // passes and a pair of sevens does not.
  const bool beatsTheBoard = spot.value > spot.board.value + kCategory;
  // Made flushes are settled before the fear of a raiser can fold them, and before the general
  // raises, so one without the nut card only calls.
  if (spot.holdsFlush() && spot.boardIs(ThreeFlush)) return RaiseElseCall(spot.holdsNutFlushCard());
  if (spot.holdsTheNuts()) return Raise;
  if (FearsTheRaiser(spot)) return Fold;
  if (spot.value > kFullHouse && spot.boardBelow(TwoPair) && spot.raises() < 2) return Raise;
  // A lone rival is the exception: against one, the hand may still go on to the rules below.
  if (spot.boardIs(Trips) && !spot.hasOneRival()) return Fold;
  if (spot.value > kStraight && spot.boardBelow(ThreeFlush)) return RaiseElseCall(unraised);
  if (spot.drawsToFlush() && spot.drawsToStraight() && unraised) return Raise;
  if (spot.hasDraw()) return RaiseElseCall(beatsTheBoard && unraised);
  if (spot.value > kTrips) return RaiseElseCall(spot.boardIs(Plain) && unraised);
  if (spot.value >= kTwoPair && spot.board.value < kPair) return Call;
  return CallElseFold(beatsTheBoard && spot.boardIs(Plain) && spot.potOddsAbove(5));
}

}  // namespace

Action FlopDecision(const OmahaSpot& spot, Chance& chance) {
  return spot.toCall == 0 ? WhenCheckedTo(spot, chance) : FacingABet(spot);
}

}  // namespace krav::omaha
