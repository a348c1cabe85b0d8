#include "casino/trip_clock.h"

#include <cmath>

#include "common/text/money_text.h"
#include "common/tournament/levels.h"

namespace krav::casino {
namespace {

constexpr int kMinutesInADay = 24 * 60;
constexpr double kSatelliteHours = 1.0;

std::string FormatTenths(double value) {
  const std::int64_t tenths = std::llround(value * 10);
  return NumberText(tenths / 10) + "." + NumberText(tenths % 10);
}

}  // namespace

PlayTime PlayLength(TimeOfDay start, TimeOfDay now) {
  const int difference = 60 * (now.hour - start.hour) + now.minute - start.minute;
  const int minutes = (difference + kMinutesInADay) % kMinutesInADay;
  return {minutes / 60, minutes % 60};
}

double TripHoursAfter(double tripHours, GameCode game, PlayTime length) {
  if (game == GameCode::Championship) return kChampionshipOver;
  return tripHours + (game == GameCode::Satellite ? kSatelliteHours : length.inHours());
}

std::string TournamentNotice(double tripHours, Money bankroll) {
  if (tripHours >= kChampionshipStarts) return "Tournament in progress, better luck next year";
  const std::string left = FormatTenths(kChampionshipStarts - tripHours);
  if (bankroll < kChampionshipBuyIn) return left + " hours before Tournament begins";
  return "You may enter Tournament anytime in next " + left + " hours";
}

}  // namespace krav::casino
