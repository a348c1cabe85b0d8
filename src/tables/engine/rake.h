// The house's cut at a ring table.
#pragma once

#include "tables/engine/table.h"

namespace krav {

struct Rake {
  Money amount = 0;
  bool announced = false;
};

constexpr bool IsLowStake(Money stakeUnit) { return stakeUnit < 30; }

// A little from every pot at the low stakes. At the others, a fee whenever a new dealer comes.
inline Rake RakeOf(const Table& table) {
  if (IsLowStake(table.stakeUnit)) return {.amount = 2};
  if (!table.newDealerIsDue()) return {};
  return {.amount = table.stakeUnit < 100 ? 25 : 35, .announced = true};
}

}  // namespace krav
