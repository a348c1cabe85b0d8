// Who can win how much. A seat that is all in can take from each other seat only as much as it put
// in itself, so the pot falls into tiers, which are settled from the top.
#pragma once

#include <optional>
#include <vector>

#include "common/poker/hand_value.h"
#include "tables/engine/table.h"
#include "tables/engine/tip.h"

namespace krav {

struct Payment {
  Seat seat = kNoSeat;
  Money amount = 0;

  friend bool operator==(Payment, Payment) = default;
};

// Fixes the pot cap of every seat that has bet in the round, and clears the round.
void CloseRound(Table& table);

struct Tier {
  Money amount = 0;
  std::vector<Seat> eligible;
  bool isSidePot = false;
};

// The part of the pot that only the deepest seats have reached.
Tier TopTier(const Table& table);
// A top tier that only one seat has reached is no contest, and goes back.
std::optional<Payment> UncalledBet(const Table& table);

struct Split {
  Money share = 0;
  std::vector<Payment> oddChips;  // in the order in which they are handed out
};

// Shares are made of whole chips. What is left over goes to the first winners after the button,
// a chip each. Tournament chips that will not go round once all go to the very first.
Split SplitPot(const Table& table, Money amount, const std::vector<Seat>& winners, Money chip);

// How a table pays out: in its smallest chip, with the dealer's tip from the one winner of the last
// tier, and with the odd chips of a split to the winners or, where no button says whose they are,
// to the house.
struct Payout {
  Money smallestChip = 1;
  std::optional<TipCustom> tip;
  bool houseKeepsOddChips = false;
};

// The stacks that the showdown will leave, given the value of each hand.
PerSeat<Money> StacksAfterShowdown(Table table, const PerSeat<HandValue>& values,
                                   const Payout& payout);

}  // namespace krav
