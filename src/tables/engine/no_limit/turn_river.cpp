// The computer players on the turn and the river.
#include "tables/engine/no_limit/players.h"

namespace krav::no_limit {
namespace {

using enum Action;
using enum BoardClass;

// For the boards that make much of a hand by themselves.
std::optional<Decision> BetIntoStrongBoard(const Spot& spot) {
  const BoardFacts& board = spot.board;
  // Each case settles its board for good, or returns nullopt to let WhenCheckedTo go by the seat's
  // own hand.
  switch (board.boardClass) {
    case Quads:
      return BetElseCheck(spot.hand.highRank == kAce, spot.betPot());
    case TwoPair:
      // Four categories above two pair is a full house, so the hand has to beat that category with
      // the board's own top rank added.
      return BetElseCheck(spot.value > board.value + 4 * kCategory, spot.betHalfPot());
    case Trips:
      return BetElseCheck(spot.raisedLast() && spot.holdsOverpair(), spot.betPot());
    case FourStraight:
      return BetElseCheck(spot.value > kStraight + board.topRank, spot.betPot());
    case FourFlush:
      if (spot.holdsNutFlushCard()) return spot.betHalfPot();
      if (spot.value < kFullHouse) return Check;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

Decision BetTrips(const Spot& spot, Chance& chance) {
  // A draw from 0 to 7: 0 bets the pot (1 in 8), 1 to 4 half of it (4 in 8), and 5 to 7 two big
  // blinds (3 in 8).
  const int whim = chance.Below(8);
  if (whim == 0) return spot.betPot();
  return whim <= 4 ? spot.betHalfPot() : spot.betBigBlinds(2);
}

Decision WhenCheckedTo(const Spot& spot, const Habits& habits, Chance& chance) {
  const BoardFacts& board = spot.board;
  const bool deep = spot.stackAbovePots(habits.betsLightAbovePots);
  const Decision halfPot = spot.betHalfPot();

  if (spot.value > kFlush || spot.holdsTheNuts()) {
    // Checks only on the turn, with others still to act, and then half the time. The coin is not
    // tossed in the other cases.
    return BetElseCheck(!spot.onTurn() || spot.actsLast() || !chance.OneIn(2), halfPot);
  }
  // Goes by the board and the stack alone, whatever the seat holds, so it has to come before the
  // tests of the hand.
  if (board.gotWorse() && chance.OneIn(2) && deep) return halfPot;
  if (const std::optional<Decision> decision = BetIntoStrongBoard(spot)) return *decision;
  if (spot.value > kStraight) return spot.betPot();
  // Trips on a board with three or more of a suit miss this line and fall to the next one, which
  // bets half the pot only if the board has no pair.
  if (spot.value > kTrips && board.flushCount < 3) return BetTrips(spot, chance);
  if (spot.value > kTwoPair) return BetElseCheck(board.value < kPair, halfPot);
  if (spot.value > spot.topPair() && spot.boardBelow(Paired) && spot.actsLast() && deep) {
    return spot.betPot();
  }
  // A bet without a made hand, as a follow-up: only by the seat whose bet closed the last round,
  // which CloseRound notes in previousCloser.
  return BetElseCheck(spot.onTurn() && spot.seat == spot.table.previousCloser && chance.OneIn(2),
                      halfPot);
}

std::optional<Decision> RespectTheBoard(const Spot& spot) {
  const BoardFacts& board = spot.board;
  switch (board.boardClass) {
    case Quads:
      return CallElseFold(spot.holdsAceOrKing());
    case TwoPair:
      // After two raises the same hand no longer raises and is left to the test below, which it
      // passes.
      if (spot.value > board.value + 4 * kCategory && spot.raises() < 2) {
        return spot.timesTheCall(5);
      }
      return CallElseFold(spot.value > kTwoPair + board.topRank);
    case Trips:
      return CallElseFold(spot.holdsOverpair());
    case FourStraight:
      if (spot.value > kStraight + board.topRank) return Call;
      // A hand that does not beat the board's straight goes on to PlayStrongHand only if the pot
      // odds are good enough.
      if (spot.potOddsBelow(6)) return Fold;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

// Two pair or better.
std::optional<Decision> PlayStrongHand(const Spot& spot) {
  // The thresholds below run from the strongest hands down, so each test counts on the earlier
  // ones having failed. Reordering them changes the play.
  const Decision raise = spot.timesTheCall(5);
  if (spot.value > kFlush && spot.raises() == 0) return raise;
  if (spot.value > kFlush && spot.hand.highRank == kKing) return Call;
  if (spot.value > kStraight) {
    return RaiseElseCall(spot.raises() == 0 || spot.boardBelow(Paired), raise);
  }
  if (spot.value > kTrips && spot.boardBelow(TwoPair)) {
    const bool beatsTheBoard = spot.value > spot.board.value + kCategory;
    return RaiseElseCall(beatsTheBoard && (spot.raises() < 2 || spot.boardBelow(ThreeStraight)),
                         raise);
  }
  if (spot.value > kTrips && spot.boardBelow(Trips)) return Call;
  if (spot.value > kTwoPair && spot.boardBelow(Paired) && spot.raises() < 2) return raise;
  return std::nullopt;
}

Decision PlayWeakHand(const Spot& spot) {
  if (spot.value > spot.topPair() && spot.boardBelow(Paired)) return Call;
  if ((spot.onTurn() && spot.hasDraw() && spot.boardBelow(TwoPair)) || IsPricedIn(spot)) {
    return Call;
  }
  // The cheapest bet on the turn, one big blind, is called with anything as long as it is under
  // 500.
  return CallElseFold(spot.onTurn() && spot.toCall == spot.bigBlinds(1) && spot.toCall < 500);
}

Decision FacingABet(const Spot& spot, const Habits& habits, Chance& chance) {
  const BoardFacts& board = spot.board;
  if (spot.value > kFullHouse || spot.holdsTheNuts()) {
    return RaiseElseCall(!spot.flushIsBest() || spot.holdsNutFlushCard(), spot.timesTheCall(5));
  }
  // The count includes the bet or raise itself, so more than 2 means that at least two others have
  // put chips in after it.
  const bool heavyAction = spot.toCall > spot.bigBlinds(5) || spot.table.actionsSinceRaise > 2;
  if (heavyAction && spot.value < board.value + kCategory) return Fold;
  // Comes before the board is considered, so a bluff can go ahead where RespectTheBoard would
  // fold.
  if (spot.mayBluff() && spot.raises() == 0 && chance.OneIn(2) &&
      spot.stackAboveCalls(habits.raisesLightAboveCalls)) {
    return spot.timesTheCall(5);
  }
  if (const std::optional<Decision> decision = RespectTheBoard(spot)) return *decision;
  // value_or works out PlayWeakHand even when its answer is dropped, so that function has to stay
  // free of side effects and of random draws.
  return PlayStrongHand(spot).value_or(PlayWeakHand(spot));
}

}  // namespace

Decision DecideTurnOrRiver(const Spot& spot, const Habits& habits, Chance& chance) {
  return spot.toCall == 0 ? WhenCheckedTo(spot, habits, chance) : FacingABet(spot, habits, chance);
}

}  // namespace krav::no_limit
