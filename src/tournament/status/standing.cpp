/*
 * Estimates the human's place from the size of the stack and the field, and picks the ending for a
 * written place.
 */
#include "tournament/status/standing.h"

#include <algorithm>

namespace krav::status {

int EstimateStanding(const TournamentState& event) {
  const int field = event.playersLeft;
  const Money own = event.stacks[kHumanSeat];
  const auto seatsWith = [&](auto condition) {
    return static_cast<int>(std::ranges::count_if(event.stacks, condition));
  };

  // Counts the stack in average stacks. With 100 players left, one average gives 100 - 50 = 50th;
  // two or more would reach 0 or less and are held at 1.
  const double averages = static_cast<double>(own * field) / kEventChips;
  int standing = static_cast<int>(std::max(field - averages * field / 2, 1.0));
  if (standing == field) {
    standing -= seatsWith([&](Money stack) { return stack > 0 && stack < own; });
  }
  // Near the top the estimate gives way to a count at the table: two richer stacks make the human
  // 3rd, and equal stacks share the better place.
  if (standing <= kMaxSeats) standing = 1 + seatsWith([&](Money stack) { return stack > own; });
  return std::clamp(standing, 1, field);
}

std::string OrdinalSuffix(int place) {
  constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  const bool inTheTeens = place % 100 / 10 == 1;
  // 112 is in the teens and takes "th", while 22 takes "nd". A last digit of 0 picks the first
  // entry too.
  return kSuffixes[inTheTeens || place % 10 > 3 ? 0 : place % 10];
}

}  // namespace krav::status
