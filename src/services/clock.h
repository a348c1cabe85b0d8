// Pauses and the time of day.
#pragma once

#include <string>

#include "services/event_pump.h"

namespace krav {

constexpr Duration Ticks(std::int64_t count) { return Duration(count * 1'000'000 / 18); }

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;

  // As hh:mm:ss.
  std::string text() const;

  friend bool operator==(TimeOfDay, TimeOfDay) = default;
};

class Clock {
 public:
  Clock(Device& device, EventPump& pump) : device_(device), pump_(pump) {}

  void Pause(Duration length) { pump_.SleepUntil(Now() + length); }
  void PauseTicks(int ticks) { Pause(Ticks(ticks)); }
  void PauseSeconds(int seconds) { Pause(std::chrono::seconds(seconds)); }
  // A short delay, in units of 50 microseconds.
  void DelayLoop(std::int64_t count) { Pause(Duration(count * 50)); }

  Duration Now() const { return device_.Now(); }
  TimeOfDay timeOfDay() const;

 private:
  Device& device_;
  EventPump& pump_;
};

}  // namespace krav
