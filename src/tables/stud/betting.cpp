/*
 * Sets the amounts that stud asks for: the forced bets from a table of stakes, and the size of a
 * bet or raise from the street, the raises so far and the open pair. The rest is left to the limit
 * rules of the base class.
 */
#include "tables/stud/betting.h"

#include "common/text/money_text.h"
#include "tables/engine/table_view.h"

namespace krav::stud {
namespace {

struct Stakes {
  Money stakeUnit;
  ForcedBets forced;
};

// Must ascend by stake, since ForcedBetsAt keeps the last row that fits.
constexpr Stakes kStakes[] = {{10, {1, 3}},   {20, {3, 5}},    {30, {5, 10}},
                              {50, {10, 15}}, {100, {15, 25}}, {200, {25, 50}}};

}  // namespace

// A stake between two rows takes the lower one, so 40 plays with the forced bets of 30; a stake
// below the first row takes the first.
ForcedBets ForcedBetsAt(Money stakeUnit) {
  ForcedBets forced = kStakes[0].forced;
  for (const Stakes& stakes : kStakes) {
    if (stakes.stakeUnit <= stakeUnit) forced = stakes.forced;
  }
  return forced;
}

// On third street, at least the bring-in.
Money StudBetting::leastToCall(const Table& table, Seat seat) const {
  if (table.street != Street::Third) return LimitBetting::leastToCall(table, seat);
  return ForcedBetsAt(table.stakeUnit).bringIn;
}

std::optional<Money> StudBetting::AskBetSize(TableView& view, const Turn& turn) const {
  const Table& table = turn.table;
  const Money small = table.stakeUnit;
  const Money big = 2 * small;
  // The size comes on top of the call: at a stake of 30, a seat that owes the bring-in of 10 adds
  // 20 to complete.
  if (table.street == Street::Third && table.raiseCount == 0) return small - turn.toCall;
  if (table.street != Street::Fourth || !showing_->openPairFlag) return betSize(table);
  // Once there is something to call, the raise is the big bet and the menu is skipped.
  if (turn.toCall > 0) return big;
  return view.TableMenuBar({FormatMoney(small), FormatMoney(big)}) == 0 ? small : big;
}

// The completion counts as a raise.
int StudBetting::raisesToCap(const Table& table) const {
  return LimitBetting::raisesToCap(table) + (table.street == Street::Third ? 1 : 0);
}

}  // namespace krav::stud
