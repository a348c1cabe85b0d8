// The computer players on the flop.
#include <optional>

#include "tables/holdem/players.h"

namespace krav::holdem {
namespace {

using enum Action;
using enum BoardClass;

// The rules run from special boards to plain ones, and a hand that no rule bets or checks outright
// ends in the last test, where second pair or overcards are enough to bet.
Action WhenCheckedTo(const HoldemSpot& spot) {
  const Table& table = spot.table;
  const BoardFacts& board = spot.board;
  const bool oneSuit = board.flushCount == 3;
  if (spot.boardIs(Trips)) return BetElseCheck(spot.holdsOverpair());
  // Trips or better with players still behind checks only when at least three are live. Heads-up,
  // or on a one-suit flop, the same hand skips the check and goes on to the betting rules.
  const bool slowPlays = !spot.actsLast() && spot.value > kTrips && table.liveCount() > 2;
  if (slowPlays && !oneSuit) return Check;
  if (board.topRank >= kKing && SitsEarly(table, spot.seat)) return Bet;
  if (spot.raisedPreflop() || spot.actsLast()) return Bet;
  if (spot.value >= board.value + kCategory) return Bet;
  if (spot.hasDraw() && spot.boardBelow(ThreeFlush)) return Bet;
  // Position, the raise before the flop and a hand a category above the board have had their say
  // by now, so this stops second pair and overcards from betting into three of a suit.
  if (oneSuit) return Check;
  return BetElseCheck(spot.value >= spot.secondPair() || spot.holdsOvercards());
}

// An early seat or the raiser before the flop is taken to hold high cards.
std::optional<Action> ReadTheBettor(const HoldemSpot& spot, Chance& chance) {
  const Table& table = spot.table;
  const Seat bettor = table.closingSeat;
  if (!SitsEarly(table, bettor) && bettor != table.preflopRaiser) return std::nullopt;

  // The raise needs an unraised bet and comes one time in three. An empty result means that the
  // bettor's seat settles nothing and PlayModestHand decides.
  if (spot.board.topRank < kJack && spot.raises() == 0 && chance.OneIn(3)) return Raise;
  if (spot.board.topRank >= kKing && spot.value < kPair + kQueen && !spot.hasAnyDraw()) return Fold;
  return std::nullopt;
}

Action PlayModestHand(const HoldemSpot& spot) {
  const bool unpaired = spot.boardBelow(Paired);
  if (unpaired) {
    if (spot.value > kTwoPair) return RaiseElseCall(spot.raises() <= 1);
    if (spot.value >= spot.topPair()) {
      return RaiseElseCall(spot.raises() < 2 && spot.holdsAceOrKing());
    }
    if (spot.value >= spot.secondPair()) {
      return RaiseElseCall(spot.raises() == 0 && spot.holdsAceOrKing());
    }
  }
  // One pair calls a single bet here. Once there has been a raise it needs overcards, a draw or
  // pot odds above 5 to stay in.
  if (spot.value > kPair && spot.raises() == 0) return Call;
  if (unpaired && spot.holdsOvercards()) return Call;
  if (spot.drawsToFlush()) return RaiseElseCall(spot.raises() == 0 && spot.boardBelow(ThreeFlush));
  if (spot.drawsToStraight()) {
    return RaiseElseCall(spot.raises() == 0 && spot.boardBelow(ThreeStraight));
  }
  return CallElseFold(spot.potOddsAbove(5) && spot.value > kPair && unpaired);
}

Action FacingABet(const HoldemSpot& spot, Chance& chance) {
  const BoardFacts& board = spot.board;
  if (spot.value > kFlush || spot.holdsTheNuts()) return Raise;
  if (spot.boardIs(Trips)) return CallElseFold(spot.holdsOverpair());
  if (spot.value > kTrips) return Raise;
  // On 8-8-3 a pair of tens exceeds the board's pair and calls, while a pair of sevens goes on to
  // the rules below.
  if (spot.boardIs(Paired) && spot.hand.isPair() && kPair + spot.hand.highRank > board.value) {
    return Call;
  }
  if (spot.value > kPair && spot.boardBelow(Paired)) {
    if (spot.isLooseCaller()) return Call;
    if (spot.isLooseRaiser()) return RaiseElseCall(spot.raises() == 0);
  }
  // value_or works out PlayModestHand even when the bettor has been read. That uses up no random
  // numbers, since PlayModestHand takes no Chance.
  return ReadTheBettor(spot, chance).value_or(PlayModestHand(spot));
}

}  // namespace

Action FlopDecision(const HoldemSpot& spot, Chance& chance) {
  return spot.toCall == 0 ? WhenCheckedTo(spot) : FacingABet(spot, chance);
}

}  // namespace krav::holdem
