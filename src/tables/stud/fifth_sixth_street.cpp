// The computer players on fifth and sixth street.
#include "tables/stud/players.h"

namespace krav::stud {
namespace {

using enum Action;

bool OnSixth(const StudSpot& spot) { return spot.table.street == Street::Sixth; }
bool ShowsFourToADraw(const Rating& board) {
  return board.flushCount == 4 || board.straightCount == 4;
}

// An own open pair bets before anything else is weighed, even ahead of the slow play.
Action WhenCheckedTo(const StudSpot& spot) {
  const Table& table = spot.table;
  const Rating ownBoard = spot.showing.board(spot.seat);
  const Rating firstBoard = spot.bettorsBoard();
  const bool headsUpOnSixth = OnSixth(spot) && spot.hasOneRival();

  if (spot.seat == spot.openPairSeat) return Bet;
  // Above kFlush, against one rival on sixth street, it checks if nobody has raised last; with
  // more rivals, or on fifth, it bets.
  const bool slowPlays = headsUpOnSixth && spot.value > kFlush && table.lastRaiser == kNoSeat;
  if (spot.value > kStraight) return BetElseCheck(!slowPlays);
  if (headsUpOnSixth) {
    // Three of a suit on the rival's board holds back a hand below two pair, even where the next
    // rule would bet.
    if (spot.showing.board(spot.otherSeat()).flushCount == 3 && spot.value < kTwoPair) return Check;
    if (spot.otherSeat() != table.lastRaiser) return Bet;
  }
  // When this seat is itself the closing seat, firstBoard is its own board and no reason to check.
  if (firstBoard.value > spot.value && table.closingSeat != spot.seat) return Check;
  if (spot.improved() || ShowsFourToADraw(ownBoard)) return Bet;
  if (ShowsFourToADraw(firstBoard) && spot.value < kTrips) return Check;
  // A pair of jacks is enough, a pair of eights is not. A draw counts on sixth street alone, and
  // either way it checks if another seat raised last.
  if (spot.value > kPair + 9 || (OnSixth(spot) && spot.hasDraw())) {
    return BetElseCheck(spot.nobodyElseRaisedLast());
  }
  return BetElseCheck(spot.value > kPair && ownBoard.value < spot.showing.highBoardValue &&
                      spot.hasOneRival());
}

// Judges from the boards and the betting that the hand is behind. FacingABet asks this before its
// calling rules, so a yes folds even a draw that they would have called with.
bool FeelsBeaten(const StudSpot& spot) {
  const Rating bettor = spot.bettorsBoard();
  const HandValue highBoard = spot.showing.highBoardValue;
  // More than two actions since the raise are enough to give up the smaller pairs, whatever the
  // boards show.
  if (spot.table.actionsSinceRaise > 2 && spot.value < kPair + kTen) return true;
  if (spot.value < kTwoPair) {
    if (bettor.value > kTwoPair) return true;
    if (ShowsFourToADraw(bettor) && !spot.hasDraw()) return true;
  }
  // An open pair is taken to have another behind it.
  return OnSixth(spot) && spot.value > kPair && highBoard > kPair &&
         spot.value < highBoard + kCategory && spot.showing.board(spot.seat).value < kPair;
}

// Hands above kTrips are settled first, so neither an open pair nor FeelsBeaten can make them
// fold.
Action FacingABet(const StudSpot& spot) {
  const HandValue bettor = spot.bettorsBoard().value;
  if (spot.value > kTrips) return RaiseElseCall(spot.raises() < 2);
  if (spot.openPairSeat != kNoSeat) {
    if (spot.openPairSeat == spot.seat && spot.raises() < 2) return Raise;
    if (!spot.drawsToFlush() || !spot.drawsToStraight()) return Fold;
  }
  if (FeelsBeaten(spot)) return Fold;
  // The hand must beat the bettor's board by a whole category: against an open pair, two pair of
  // the same rank or higher.
  if (spot.value > kTwoPair && spot.value >= bettor + kCategory) {
    return RaiseElseCall(spot.nobodyElseRaisedLast() && spot.raises() <= 1);
  }
  if (spot.raises() < 3 && (spot.value > kPair + kTen || spot.hasDraw())) return Call;

  // Helps the pairs that were too small for the rule above, if a queen or better goes with them
  // and no board showed a pair as the round began.
  const bool goodKicker = spot.value > kPair && spot.value.secondRank() >= kQueen;
  if (goodKicker && spot.showing.highBoardValue < kPair && (OnSixth(spot) || spot.raises() < 2)) {
    return Call;
  }
  // A draw gets here only after three raises or more, as the rule above calls with it until then.
  return CallElseFold(spot.isLooseCaller() && spot.hasDraw() && bettor < kTrips);
}

}  // namespace

Action FifthSixthStreetDecision(const StudSpot& spot) {
  return spot.toCall == 0 ? WhenCheckedTo(spot) : FacingABet(spot);
}

}  // namespace krav::stud
