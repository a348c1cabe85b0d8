/*
 * Words the notice about the championship from the trip's hours and the bankroll.
 */
#include "casino/trip_clock.h"

#include <cmath>

#include "common/text/money_text.h"
#include "common/tournament/levels.h"

namespace krav::casino {
namespace {

std::string FormatTenths(double value) {
  // Rounds to whole tenths before splitting: 1.25 gives 13 and so "1.3". The value must not be
  // negative, or the second part would carry a sign; the early return in TournamentNotice sees to
  // that.
  const std::int64_t tenths = std::llround(value * 10);
  return NumberText(tenths / 10) + "." + NumberText(tenths % 10);
}

}  // namespace

std::string TournamentNotice(double tripHours, Money bankroll) {
  if (tripHours >= kChampionshipStarts) return "Tournament in progress, better luck next year";
  const std::string left = FormatTenths(kChampionshipStarts - tripHours);
  if (bankroll < kChampionshipBuyIn) return left + " hours before Tournament begins";
  return "You may enter Tournament anytime in next " + left + " hours";
}

}  // namespace krav::casino
