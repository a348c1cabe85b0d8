// The figures that the record book gives for a game, or for a run of games taken together.
#pragma once

#include <optional>
#include <string>

#include "common/saves/lifetime.h"

namespace krav::vok {

struct Figures {
  std::optional<double> timeOrEntries;  // none while there is too little to show
  Money wonLost = 0;
  std::optional<Money> rate;  // none before the first full hour or entry
};

// Of the games from `first` to `last`.
Figures FiguresOf(const LifetimeTotals& totals, GameCode first, GameCode last);

// With two decimals: 1020.5 gives "1,O2O.5O".
std::string FormatFigure(double value);

}  // namespace krav::vok
