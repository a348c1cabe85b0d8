// The one place where the game sleeps. Every wait shows the screen, gathers input and keeps the
// sound going.
#pragma once

#include <deque>
#include <functional>

#include "platform/device.h"
#include "services/screen.h"

namespace krav {

// Thrown by every wait once the user has closed the window. A program with something to save
// catches it, saves without waiting, and throws it on.
struct WindowClosed {};

// What the player has done that no program has read yet.
struct Inbox {
  std::deque<Key> keys;
  int leftPresses = 0;
  int rightPresses = 0;
  Point leftPressAt;
  Point rightPressAt;
  bool leftDown = false;
  bool rightDown = false;
  Point pointer;

  bool empty() const { return keys.empty() && leftPresses == 0 && rightPresses == 0; }
};

class EventPump {
 public:
  EventPump(Device& device, Screen& screen) : device_(device), screen_(screen) {}

  void SleepUntil(Duration deadline);
  // Returns early when the inbox holds something.
  void WaitForInput(Duration deadline, Awaiting awaiting);
  // Takes in the events that are already there, without showing the screen or sleeping.
  void Gather();

  // Work to be done during waits. It returns when it wants to be called next.
  void SetBackgroundWork(std::function<Duration()> work) { backgroundWork_ = std::move(work); }

  Duration Now() const { return device_.Now(); }
  Inbox& inbox() { return inbox_; }

 private:
  void Run(Duration deadline, Awaiting awaiting, bool untilInput);
  void Take(const InputEvent& event);

  Device& device_;
  Screen& screen_;
  Inbox inbox_;
  std::function<Duration()> backgroundWork_ = [] { return kNever; };
  bool closed_ = false;
};

}  // namespace krav
