// The casino's chips, and how an amount is made up of them.
#pragma once

#include <vector>

#include "services/chain_state.h"

namespace krav {

// Numbered as the records of their pictures.
enum class Chip {
  Ring1 = 1,
  Ring5,
  Ring25,
  Ring100,
  Satellite25,
  Satellite100,
  Satellite500,
  Event25,
  Event100,
  Event500,
  Event1000,
  Event5000,
  Event10000,
};

using Chips = std::vector<Chip>;

Money ValueOf(Chip chip);

// As the big blind reaches each of these, the championship's smallest chip goes out of play.
constexpr Money kFirstRaceBigBlind = 600;
constexpr Money kSecondRaceBigBlind = 2'000;

// The kinds in play at a table, smallest first.
Chips RingChips();
Chips SatelliteChips();
Chips ChampionshipChips(Money bigBlind);

// As few chips of these kinds as will do, largest first.
Chips SplitIntoChips(Money amount, const Chips& kinds);
// Takes an amount out of a heap, breaking a chip if need be.
void TakeFromChips(Chips& heap, Money amount, const Chips& kinds);

}  // namespace krav
