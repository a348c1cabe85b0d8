// The computer players on the turn and the river.
#include <optional>

#include "tables/holdem/players.h"

namespace krav::holdem {
namespace {

using enum Action;
using enum BoardClass;

// A frightening card is a chance to bluff, unless the last raiser is leading the betting.
bool MayBluff(const HoldemSpot& spot) {
  return spot.board.gotWorse() && spot.table.lastRaiser != spot.table.closingSeat;
}

Action WhenCheckedTo(const HoldemSpot& spot, Chance& chance) {
  const BoardFacts& board = spot.board;
  const Seat lastRaiser = spot.table.lastRaiser;
  if (MayBluff(spot) && chance.OneIn(4)) return Bet;
  if (board.boardClass == Quads) return BetElseCheck(spot.hand.highRank == kAce);
  if (spot.value > kFlush || spot.holdsTheNuts()) {
    return BetElseCheck(spot.actsLast() || !spot.onTurn() || !chance.OneIn(2));
  }
  if (board.boardClass == TwoPair) return BetElseCheck(spot.value > board.value + 4 * kCategory);
  if (board.boardClass == Trips) {
    return BetElseCheck(spot.seat == lastRaiser && spot.holdsOverpair());
  }
  if (board.boardClass == FourStraight) return BetElseCheck(spot.value > kStraight + board.topRank);
  if (board.boardClass == FourFlush) return BetElseCheck(spot.value > kFlush + kQueen);

  if (spot.value > kTwoPair) return Bet;
  if (spot.value > spot.topPair() && spot.boardBelow(Paired)) {
    return BetElseCheck(lastRaiser == kNoSeat || lastRaiser == spot.seat);
  }
  return BetElseCheck(spot.actsLast() && spot.boardBelow(ThreeFlush));
}

// For the boards that make much of a hand by themselves, and for hands that fear no board.
std::optional<Action> RespectTheBoard(const HoldemSpot& spot) {
  const BoardFacts& board = spot.board;
  if (board.boardClass == Quads) return CallElseFold(spot.holdsAceOrKing());
  if (board.boardClass == FourFlush) {
    if (spot.value > kFlush + kQueen) return Raise;
    if (spot.value < kFlush + kJack && spot.potOddsBelow(6)) return Fold;
  }
  if (spot.value > kFullHouse || spot.holdsTheNuts()) {
    const bool flushIsBest = board.score > kFlush && board.score < kFullHouse;
    return RaiseElseCall(!flushIsBest || spot.holdsNutFlushCard());
  }
  if (board.boardClass == TwoPair) {
    if (spot.value > board.value + 4 * kCategory && spot.table.raiseCount < 2) return Raise;
    return CallElseFold(spot.value > kTwoPair + board.topRank);
  }
  if (board.boardClass == Trips) return CallElseFold(spot.holdsOverpair());
  if (board.boardClass == FourStraight) {
    if (spot.value > kStraight + board.topRank) return Call;
    if (spot.potOddsBelow(6)) return Fold;
  }
  return std::nullopt;
}

// Two pair or better.
Action PlayStrongHand(const HoldemSpot& spot) {
  const int raises = spot.table.raiseCount;
  if (spot.value > kFlush) return RaiseElseCall(raises == 0 || spot.holdsAceOrKing());
  if (spot.value > kStraight) {
    return RaiseElseCall(raises == 0 || (spot.boardBelow(ThreeFlush) && raises < 2));
  }
  if (spot.value > kTrips && spot.boardBelow(TwoPair)) {
    if (spot.value <= spot.board.value + kCategory) return Call;
    return RaiseElseCall(raises < 2 || spot.boardBelow(ThreeStraight));
  }
  return RaiseElseCall(spot.boardBelow(Paired) && raises < 2);
}

Decision PlayWeakHand(const HoldemSpot& spot) {
  const Table& table = spot.table;
  const bool firstRaiseOnTurn = spot.onTurn() && table.raiseCount == 0;
  if (spot.value > spot.topPair() && spot.boardBelow(Paired)) {
    return RaiseElseCall(firstRaiseOnTurn);
  }
  const bool hasDraw = spot.drawsToFlush() || spot.drawsToStraight();
  if (spot.onTurn() && hasDraw && spot.boardBelow(TwoPair)) return Call;
  if (spot.value < kPair || !spot.boardBelow(Paired)) return Fold;

  if (spot.seat == table.looseCallerSeat) return Call;
  if (spot.seat == table.looseRaiserSeat) return RaiseElseCall(firstRaiseOnTurn);
  if (spot.potOddsAbove(5) && table.closingSeat == table.humanSeat) {
    return {Call, !spot.onTurn() && table.humanIsLoose ? " Looking you up " : ""};
  }
  return Fold;
}

}  // namespace

Decision TurnRiverDecision(const HoldemSpot& spot, Chance& chance) {
  if (spot.toCall == 0) return WhenCheckedTo(spot, chance);
  if (MayBluff(spot) && spot.table.raiseCount == 0) return Raise;
  if (const std::optional<Action> action = RespectTheBoard(spot)) return *action;
  return spot.value > kTwoPair ? PlayStrongHand(spot) : PlayWeakHand(spot);
}

}  // namespace krav::holdem
