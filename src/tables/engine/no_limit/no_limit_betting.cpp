/*
 * Turns the amount a seat wants to put in into one that the no-limit table accepts, and sets the
 * range from which the human picks a bet. Computer players' amounts are first fitted to the
 * stacks, then all raises pass the same checks and rounding. Blinds and antes go through ForcedBet
 * instead.
 */
#include "tables/engine/no_limit/no_limit_betting.h"

#include <algorithm>

#include "tables/engine/table_view.h"

namespace krav {
namespace {

// A computer player keeps no crumbs, and bets no more than a lone opponent has.
Money ComputersBet(const Table& table, Seat seat, Money putIn, Money toCall) {
  const Money stack = table[seat].stack;
  // With a stack of 1,000 and a big blind of 100, a bet of 760 becomes 1,000, being over three
  // quarters; 750 stands, as it leaves 250.
  if (4 * putIn > 3 * stack || stack - putIn < 2 * table.stakeUnit) putIn = stack;

  const Money othersStack = table[table.liveAfter(seat)].stack;
  if (table.liveCount() == 2 && othersStack < putIn) return toCall > 0 ? toCall : othersStack;
  return putIn;
}

}  // namespace

Money NoLimitBetting::LimitBet(Table& table, Seat seat, Money putIn, Money toCall) const {
  if (seat != table.humanSeat) putIn = ComputersBet(table, seat, putIn, toCall);
  if (putIn <= toCall) return putIn;
  if (RefuseShortRaise(table, seat, toCall) || tiredOfRaising(table, seat)) return toCall;
  // All-ins keep their odd chips. Other raises round down: 130 becomes 125 when the smallest chip
  // is 25.
  return putIn >= table[seat].stack ? putIn : putIn - putIn % smallestChip_;
}

std::optional<Money> NoLimitBetting::AskBetSize(TableView& view, const Turn& turn) const {
  const Money bigBlind = turn.table.stakeUnit;
  const bool raises = turn.toCall > 0;
  // The amount asked for comes on top of the call, which is why the maximum leaves the call out of
  // the stack.
  const Money minimum = raises ? std::max(turn.table.largestRaise, bigBlind) : bigBlind;
  return view.AskAmount({.prompt = raises ? "SELECT AMOUNT TO RAISE" : "SELECT AMOUNT TO BET",
                         .minimum = minimum,
                         .maximum = turn.table[turn.seat].stack - turn.toCall,
                         .step = raises ? smallestChip_ : bigBlind / 2,
                         .start = minimum});
}

Money ForcedBet(const Table& table, Seat seat, Money amount) {
  if (seat == table.humanSeat || table.liveCount() != 2) return amount;
  const SeatState& other = table[table.liveAfter(seat)];
  // What the opponent has already bet counts as matchable: with 100 in front and 50 behind, a
  // blind of 200 is cut to 150.
  return std::min(amount, other.stack + other.roundBet);
}

}  // namespace krav
