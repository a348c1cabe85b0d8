// What must be bet at stud, and what may.
#pragma once

#include "tables/engine/betting_structure.h"
#include "tables/stud/showing.h"

namespace krav::stud {

struct ForcedBets {
  Money ante = 0;
  Money bringIn = 0;
};

ForcedBets ForcedBetsAt(Money stakeUnit);

// The limits of hold'em, but the first raise only completes the bring-in to a full bet, and an open
// pair allows the big bet a street early.
class StudBetting : public LimitBetting {
 public:
  explicit StudBetting(const Showing* showing) : showing_(showing) {}

  std::optional<Money> AskBetSize(TableView& view, const Turn& turn) const override;

 private:
  Money leastToCall(const Table& table, Seat seat) const override;
  // Whoever has chips in the round has had its say, and so has the bring-in: antes are a round of
  // their own.
  Money forcedBet(const Table& /*table*/) const override { return 0; }
  int raisesToCap(const Table& table) const override;

  const Showing* showing_;
};

}  // namespace krav::stud
