/*
 * Adds up the lifetime totals of a run of game codes, keeping the money whole after each game, and
 * prints hours or entries with two decimals.
 */
#include "records/vok/figures.h"

#include <cmath>

#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::vok {
namespace {

constexpr double kLeastTimeShown = 0.009;

}  // namespace

Figures FiguresOf(const LifetimeTotals& totals, GameCode first, GameCode last) {
  Figures figures;
  double time = 0;
  for (int code = static_cast<int>(first); code <= static_cast<int>(last); ++code) {
    const GameTotal& total = totals[GameCode{code}];
    time += total.timeOrEntries;
    figures.wonLost = RoundHalfEven(static_cast<double>(figures.wonLost) + total.wonLost);
  }
  if (time > kLeastTimeShown) figures.timeOrEntries = time;
  if (time >= 1) figures.rate = std::llround(static_cast<double>(figures.wonLost) / time);
  return figures;
}

std::string FormatFigure(double value) {
  // Rounding to hundredths first lets the carry reach the whole part: 1.999 becomes 200, so 2 and
  // two zeros, not 1.99.
  const std::int64_t hundredths = std::llround(value * 100);
  return GroupedText(hundredths / 100) + "." + NumberText(hundredths / 10 % 10) +
         NumberText(hundredths % 10);
}

}  // namespace krav::vok
