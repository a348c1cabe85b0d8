/*
 * Splits the device's time since midnight into hours, minutes and seconds.
 */
#include "services/clock.h"

namespace krav {

std::string TimeOfDay::text() const {
  // Pads with a zero: 7 becomes 107, then 07.
  const auto twoDigits = [](int number) { return std::to_string(100 + number).substr(1); };
  return twoDigits(hour) + ":" + twoDigits(minute) + ":" + twoDigits(second);
}

TimeOfDay Clock::timeOfDay() const {
  const int seconds = static_cast<int>(device_.SinceMidnight().count());
  return {seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

}  // namespace krav
