// Somebody who stands behind the dealer and sees every card: a test, or the benchmark.
#pragma once

#include "tables/engine/table.h"

namespace krav {

class HandObserver {
 public:
  virtual ~HandObserver() = default;

  // A seat has had its turn, and `putIn` has gone from its stack into its round bet: none for a
  // check.
  virtual void Acted(const Table& /*table*/, Seat /*seat*/, Money /*putIn*/) {}
  // Of betting or of antes. The bets still lie in front of the seats, and any rake has been taken.
  virtual void RoundEnded(const Table& table) = 0;
  // Everybody has been paid.
  virtual void HandEnded(const Table& table, const PerSeat<Cards>& seatCards) = 0;
};

}  // namespace krav
