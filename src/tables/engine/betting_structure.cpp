/*
 * Works out what a seat must pay to call, and cuts a limit bet back to that call where a raise is
 * refused.
 */
#include "tables/engine/betting_structure.h"

#include <algorithm>

namespace krav {

Money BettingStructure::AmountToCall(const Table& table, Seat seat) const {
  const Money owed = table.owed(seat);
  // Before the flop at a stake of 10, a seat that owes 5 and has not had its say is asked for 10;
  // the small blind is asked for 5.
  return table[seat].hadItsSay ? owed : std::max(owed, leastToCall(table, seat));
}

Money BettingStructure::leastToCall(const Table& table, Seat seat) const {
  const bool toppedUp = table.street == Street::Preflop
                            ? seat != table.smallBlindSeat
                            : table.owed(seat) > 0 && table.liveCount() > 2;
  return toppedUp ? betSize(table) : 0;
}

bool BettingStructure::RefuseShortRaise(Table& table, Seat seat, Money toCall) const {
  if (!facesShortRaise(table, seat, toCall)) return false;
  // The refusal also caps the round for later seats, so this changes the table although the method
  // is const.
  table.raiseCount = kCapped;
  return true;
}

Money LimitBetting::betSize(const Table& table) const {
  // At a stake of 10, bets are 10 before the turn and 20 from it on, which relies on the order of
  // Street.
  return table.street >= Street::Turn ? 2 * table.stakeUnit : table.stakeUnit;
}

// Two players may raise each other for as long as they like.
bool LimitBetting::reachedCap(const Table& table) const {
  return table.raiseCount == raisesToCap(table) && table.liveCount() > 2;
}

Money LimitBetting::LimitBet(Table& table, Seat seat, Money putIn, Money toCall) const {
  if (putIn <= toCall) return putIn;
  // A short raise is tested first; if it is refused, tiredOfRaising is not asked.
  return RefuseShortRaise(table, seat, toCall) || tiredOfRaising(table, seat) ? toCall : putIn;
}

}  // namespace krav
