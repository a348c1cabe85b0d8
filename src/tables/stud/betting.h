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
  // Stud goes by the chips: a seat with no more than the bring-in in the round may still raise.
  bool isBoundByShortRaise(const Table& table, Seat seat) const override {
    return table[seat].roundBet > ForcedBetsAt(table.stakeUnit).bringIn;
  }
  int raisesToCap(const Table& table) const override;

  const Showing* showing_;
};

}  // namespace krav::stud
