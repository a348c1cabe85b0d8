// The computer players on the turn and the river.
#include <optional>

#include "tables/holdem/players.h"

namespace krav::holdem {
namespace {

using enum Action;
using enum BoardClass;

Action WhenCheckedTo(const HoldemSpot& spot, Chance& chance) {
  const BoardFacts& board = spot.board;
  // The bluff is drawn before the board or the cards are looked at, so one time in four it
  // overrides the checks below.
  if (spot.mayBluff() && chance.OneIn(4)) return Bet;
  if (spot.boardIs(Quads)) return BetElseCheck(spot.hand.highRank == kAce);
  if (spot.value > kFlush || spot.holdsTheNuts()) {
    // Such a hand bets at once on the river or when last to act. On the turn with players behind,
    // it checks half of the time.
    return BetElseCheck(spot.actsLast() || !spot.onTurn() || !chance.OneIn(2));
  }
  if (spot.boardIs(TwoPair)) return BetElseCheck(spot.value > board.value + 4 * kCategory);
  if (spot.boardIs(Trips)) {
    return BetElseCheck(spot.raisedLast() && spot.holdsOverpair());
  }
  // On 6-7-8-9 a ten makes a straight above the board's top card and bets. A five only makes one
  // up to the nine and checks.
  if (spot.boardIs(FourStraight)) return BetElseCheck(spot.value > kStraight + board.topRank);
  if (spot.boardIs(FourFlush)) return BetElseCheck(spot.value > kFlush + kQueen);

  if (spot.value > kTwoPair) return Bet;
  if (spot.value > spot.topPair() && spot.boardBelow(Paired)) {
    return BetElseCheck(spot.nobodyElseRaisedLast());
  }
  // For what is left, position and the board decide alone: the last seat bets without another look
  // at its cards.
  return BetElseCheck(spot.actsLast() && spot.boardBelow(ThreeFlush));
}

// For the boards that make much of a hand by themselves, and for hands that fear no board.
std::optional<Action> RespectTheBoard(const HoldemSpot& spot) {
  const BoardFacts& board = spot.board;
  if (spot.boardIs(Quads)) return CallElseFold(spot.holdsAceOrKing());
  if (spot.boardIs(FourFlush)) {
    if (spot.value > kFlush + kQueen) return Raise;
    // With pot odds of 5 a ten-high flush folds. A queen-high flush meets neither test and goes on
    // to the rules below.
    if (spot.value < kFlush + kJack && spot.potOddsBelow(6)) return Fold;
  }
  if (spot.value > kFullHouse || spot.holdsTheNuts()) {
    // Where flushIsBest() holds, a raise also takes the nut flush card. Without it the hand just
    // calls.
    return RaiseElseCall(!spot.flushIsBest() || spot.holdsNutFlushCard());
  }
  if (spot.boardIs(TwoPair)) {
    if (spot.value > board.value + 4 * kCategory && spot.raises() < 2) return Raise;
    // On 9-9-5-5 a pair of tens makes a higher two pair and calls, while a pair of sevens leaves
    // nines on top and folds.
    return CallElseFold(spot.value > kTwoPair + board.topRank);
  }
  if (spot.boardIs(Trips)) return CallElseFold(spot.holdsOverpair());
  if (spot.boardIs(FourStraight)) {
    if (spot.value > kStraight + board.topRank) return Call;
    if (spot.potOddsBelow(6)) return Fold;
  }
  // No verdict from the board: TurnRiverDecision then chooses between strong and weak play by the
  // hand's value.
  return std::nullopt;
}

// Two pair or better.
Action PlayStrongHand(const HoldemSpot& spot) {
  // The categories are tested from the top, so each test needs only a lower bound. Moving one up
  // would let it catch the stronger hands too.
  if (spot.value > kFlush) return RaiseElseCall(spot.raises() == 0 || spot.holdsAceOrKing());
  if (spot.value > kStraight) {
    return RaiseElseCall(spot.raises() == 0 || (spot.boardBelow(ThreeFlush) && spot.raises() < 2));
  }
  if (spot.value > kTrips && spot.boardBelow(TwoPair)) {
    if (spot.value <= spot.board.value + kCategory) return Call;
    return RaiseElseCall(spot.raises() < 2 || spot.boardBelow(ThreeStraight));
  }
  return RaiseElseCall(spot.boardBelow(Paired) && spot.raises() < 2);
}

Decision PlayWeakHand(const HoldemSpot& spot) {
  const Table& table = spot.table;
  // Weak hands raise at most against a first bet on the turn. On the river, or after a raise, the
  // same rules only call.
  const bool firstRaiseOnTurn = spot.onTurn() && spot.raises() == 0;
  if (spot.value > spot.topPair() && spot.boardBelow(Paired)) {
    return RaiseElseCall(firstRaiseOnTurn);
  }
  if (spot.onTurn() && spot.hasDraw() && spot.boardBelow(TwoPair)) return Call;
  // From here on a pair on an unpaired board is required, so the loose players' rules below never
  // apply to less.
  if (spot.value < kPair || !spot.boardBelow(Paired)) return Fold;

  if (spot.isLooseCaller()) return Call;
  if (spot.isLooseRaiser()) return RaiseElseCall(firstRaiseOnTurn);
  if (spot.potOddsAbove(5) && table.closingSeat == table.humanSeat) {
    // The remark goes with the call only on the river and against a loose human. Otherwise the
    // text is empty.
    return {Call, !spot.onTurn() && table.humanIsLoose ? " Looking you up " : ""};
  }
  return Fold;
}

}  // namespace

Decision TurnRiverDecision(const HoldemSpot& spot, Chance& chance) {
  if (spot.toCall == 0) return WhenCheckedTo(spot, chance);
  // Bluffs come before any respect for the board, but only against a bet that nobody has raised.
  if (spot.mayBluff() && spot.raises() == 0) return Raise;
  if (const std::optional<Action> action = RespectTheBoard(spot)) return *action;
  return spot.value > kTwoPair ? PlayStrongHand(spot) : PlayWeakHand(spot);
}

}  // namespace krav::holdem
