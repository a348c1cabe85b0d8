// No limit: anything from the big blind up to a whole stack, in the chips that are in play.
#pragma once

#include "tables/engine/betting_structure.h"

namespace krav {

class NoLimitBetting : public BettingStructure {
 public:
  explicit NoLimitBetting(Money smallestChip) : smallestChip_(smallestChip) {}

  Money betSize(const Table& table) const override { return table.stakeUnit; }
  Money LimitBet(Table& table, Seat seat, Money putIn, Money toCall) const override;
  std::optional<Money> AskBetSize(TableView& view, const Turn& turn) const override;

 protected:
  // A big blind.
  bool reopensBetting(const Table& table, Money raise) const override {
    return raise >= table.stakeUnit;
  }

 private:
  Money smallestChip_;
};

// What a seat puts up of a blind or an ante. A computer player with one opponent puts up no more
// than that opponent can match.
Money ForcedBet(const Table& table, Seat seat, Money amount);

}  // namespace krav
