// Money as it is brought to a table and carried away from it.
#pragma once

#include "services/chain_state.h"

namespace krav {

// What a bundle of banknotes holds. Its picture is "cash", and that of a loose note "cnote".
constexpr Money kBundleOfNotes = 5'000;

// A full buy-in at a ring table, in small bets.
constexpr int kBuyInUnits = 40;

}  // namespace krav
