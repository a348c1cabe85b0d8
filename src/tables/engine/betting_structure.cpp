#include "tables/engine/betting_structure.h"

#include <algorithm>

namespace krav {

Money BettingStructure::AmountToCall(const Table& table, Seat seat) const {
  const Money owed = table.owed(seat);
  const bool toppedUp = table.street == Street::Preflop ? seat != table.smallBlindSeat
                                                        : owed > 0 && table.liveCount() > 2;
  return toppedUp ? std::max(owed, betSize(table)) : owed;
}

Money LimitBetting::betSize(const Table& table) const {
  return table.street >= Street::Turn ? 2 * table.stakeUnit : table.stakeUnit;
}

// Two players may raise each other for as long as they like.
bool LimitBetting::reachedCap(const Table& table) const {
  return table.raiseCount == raisesToCap(table) && table.liveCount() > 2;
}

Money LimitBetting::LimitBet(Table& table, Seat seat, Money putIn, Money toCall) const {
  if (putIn <= toCall) return putIn;
  // An all-in of less than half a bet does not reopen the betting.
  if (toCall > 0 && 2 * toCall < betSize(table) && table[seat].roundBet > forcedBet(table)) {
    table.raiseCount = kCapped;
    return toCall;
  }
  return tiredOfRaising(table, seat) ? toCall : putIn;
}

}  // namespace krav
