/*
 * Gives chips their values and makes amounts out of them. Paying out works from the largest kind
 * down, taking away from the smallest chip up, with change for what was taken too much. Both rely
 * on kinds listed smallest first.
 */
#include "common/table/chips.h"

#include <algorithm>

namespace krav {

Money ValueOf(Chip chip) {
  constexpr Money kValues[] = {1, 5, 25, 100, 25, 100, 500, 25, 100, 500, 1'000, 5'000, 10'000};
  return kValues[static_cast<int>(chip) - 1];
}

Chips RingChips() { return {Chip::Ring1, Chip::Ring5, Chip::Ring25, Chip::Ring100}; }

Chips SatelliteChips() { return {Chip::Satellite25, Chip::Satellite100, Chip::Satellite500}; }

Chips ChampionshipChips(Money bigBlind) {
  using enum Chip;
  if (bigBlind < kFirstRaceBigBlind) return {Event25, Event100, Event500, Event1000};
  if (bigBlind < kSecondRaceBigBlind) return {Event100, Event500, Event1000, Event5000};
  return {Event500, Event1000, Event5000, Event10000};
}

Chips SplitIntoChips(Money amount, const Chips& kinds) {
  Chips chips;
  for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
    // 130 in satellite chips gives one 100 and one 25; the 5 left over is dropped.
    chips.insert(chips.end(), amount / ValueOf(*kind), *kind);
    amount %= ValueOf(*kind);
  }
  return chips;
}

void TakeFromChips(Chips& heap, Money amount, const Chips& kinds) {
  while (amount > 0 && !heap.empty()) {
    const auto smallest = std::ranges::min_element(heap);
    amount -= ValueOf(*smallest);
    heap.erase(smallest);
  }
  // Taking 7 from a 5 and a 25 removes both, and 23 comes back as four 5s and three 1s. A heap
  // that is too small just ends up empty.
  for (const Chip change : SplitIntoChips(std::max<Money>(-amount, 0), kinds)) {
    heap.push_back(change);
  }
}

}  // namespace krav
