// The computer players on the flop.
#include "tables/engine/no_limit/players.h"

namespace krav::no_limit {
namespace {

using enum Action;
using enum BoardClass;

// A lone opponent who is very short is put all in.
Decision BetTopPair(const Spot& spot, Chance& chance) {
  const Table& table = spot.table;
  // The bet is more than the rival has behind, and ComputersBet cuts it to fit: with a big blind
  // of 100 and 250 behind, 300 becomes 250.
  if (spot.hasOneRival() && table[table.liveAfter(spot.seat)].stack < spot.bigBlinds(3)) {
    return spot.betBigBlinds(3);
  }
  return chance.OneIn(4) ? spot.betPot() : spot.betHalfPot();
}

// Trips or better count as strong. Two pair does so only with unpaired cards, since a pair in hand
// needs the board's own pair to make it. With nobody left to act, one opponent or a flop of one
// suit, the hand is played straight.
bool SlowPlays(const Spot& spot) {
  const bool strong = spot.value > kTrips || (spot.value > kTwoPair && !spot.hand.isPair());
  return strong && !spot.actsLast() && spot.table.liveCount() > 2 && spot.board.flushCount != 3;
}

Decision WhenCheckedTo(const Spot& spot, Chance& chance) {
  const BoardFacts& board = spot.board;
  const bool deep = spot.stackAbovePots(5);
  const Decision halfPot = spot.betHalfPot();

  if (spot.boardIs(Trips)) return BetElseCheck(spot.holdsOverpair(), halfPot);
  if (spot.holdsTheNuts()) {
    const Decision mixed[] = {halfPot, spot.betBigBlinds(2), spot.betPot(), Check};
    return chance.Pick(mixed);
  }
  // Top pair is only the floor: two pair and sets on a plain board bet here too, so SlowPlays gets
  // to judge strong hands on other boards alone.
  if (spot.boardIs(Plain) && spot.value >= spot.topPair()) return BetTopPair(spot, chance);
  if (SlowPlays(spot)) return BetElseCheck(spot.raisedPreflop(), halfPot);
  if (board.topRank >= kKing && spot.sitsEarly(spot.seat) && deep) return spot.betPot();
  if (spot.raisedPreflop() || spot.actsLast() || (spot.value >= board.value + kCategory && deep)) {
    return BetElseCheck(chance.OneIn(2), halfPot);
  }
  if (spot.hasDraw() && spot.boardBelow(Paired)) return halfPot;
  if (board.flushCount == 3) return Check;
  if (spot.value >= spot.secondPair()) return halfPot;
  if (spot.holdsOvercards() && deep) return spot.betPot();
  return BetElseCheck(spot.value > board.value + kCategory && spot.hand.highRank == kAce, halfPot);
}

Decision PlayTheNuts(const Spot& spot, Chance& chance) {
  // With no more than one raise so far, a whim of 0 puts in five times the call, 2 puts in three
  // times, and 1 or 3 just call. After a second raise it is five times, whatever the whim.
  const int whim = chance.Below(4);
  if (whim == 0 || spot.raises() > 1) return spot.timesTheCall(5);
  return RaiseElseCall(whim == 2, spot.timesTheCall(3));
}

bool CallsOnTrips(const Spot& spot) {
  return (spot.hand.is({"AK"}) || spot.hand.isPair()) &&
         (spot.hand.highRank > spot.board.topRank || spot.board.value < kTrips + 9);
}

// Two eights call on 7 7 K, because eight beats the rank of the board's pair. If that pair is
// below sevens, a hand that merely improves on the board calls too.
bool CallsOnPairedBoard(const Spot& spot) {
  const HandValue board = spot.board.value;
  return spot.holdsPairAbove(board.mainRank()) || (board < kPair + 7 && spot.value > board);
}

// An early seat or the raiser before the flop is taken to hold high cards.
std::optional<Decision> ReadTheBettor(const Spot& spot, Chance& chance) {
  const Table& table = spot.table;
  const Seat bettor = table.closingSeat;
  if (!spot.sitsEarly(bettor) && bettor != table.preflopRaiser) return std::nullopt;

  if (spot.board.topRank < kJack && spot.raises() == 0 && spot.boardBelow(Paired) &&
      spot.stackAbovePots(5) && chance.OneIn(3)) {
    return spot.timesTheCall(3);
  }
  // Two jacks on K 7 2 fold, being less than a pair of queens. Two queens, or a draw, go on to the
  // ordinary rules.
  if (spot.board.topRank >= kKing && spot.value < kPair + kQueen && !spot.hasAnyDraw()) return Fold;
  return std::nullopt;
}

Decision PlayModestHand(const Spot& spot) {
  const Decision raise = spot.timesTheCall(3);
  const bool unpaired = spot.boardBelow(Paired);
  if (unpaired) {
    if (spot.value > kTwoPair) return RaiseElseCall(spot.raises() <= 1, raise);
    if (spot.value >= spot.topPair()) {
      return RaiseElseCall(spot.raises() < 2 && spot.holdsAceOrKing(), raise);
    }
    if (spot.value >= spot.secondPair()) return Call;
    if (spot.value > kPair && spot.raises() == 0 && spot.toCall < spot.bigBlinds(4)) return Call;
  }
  if (spot.drawsToFlush()) {
    return RaiseElseCall(spot.drawsToStraight() || spot.holdsOvercards(), raise);
  }
  if ((spot.drawsToStraight() && unpaired) || IsPricedIn(spot)) return Call;
  // The last chance is a call of exactly one big blind: 1,500 is paid at that blind, 3,000 is not.
  return CallElseFold(spot.toCall == spot.bigBlinds(1) && spot.toCall < 3'000);
}

Decision FacingABet(const Spot& spot, Chance& chance) {
  const BoardFacts& board = spot.board;
  const bool missed = spot.value < board.value + kCategory && !spot.hasAnyDraw();
  // This comes before the rules for each kind of board, so ace-king on T T T, which adds no
  // category to the board, folds to more than ten big blinds before CallsOnTrips is asked.
  if (missed && spot.toCall > spot.bigBlinds(10)) return Fold;
  if (spot.value > kFlush || spot.holdsTheNuts()) return PlayTheNuts(spot, chance);
  if (spot.boardIs(Trips)) return CallElseFold(CallsOnTrips(spot));
  if (spot.value > kTrips) return spot.timesTheCall(3);
  if (spot.boardIs(Paired) && CallsOnPairedBoard(spot)) return Call;
  // PlayModestHand is worked out even when ReadTheBettor has an answer. It takes no Chance, so
  // that uses up no random draw.
  return ReadTheBettor(spot, chance).value_or(PlayModestHand(spot));
}

}  // namespace

Decision DecideFlop(const Spot& spot, Chance& chance) {
  return spot.toCall == 0 ? WhenCheckedTo(spot, chance) : FacingABet(spot, chance);
}

}  // namespace krav::no_limit
