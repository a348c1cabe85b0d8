/*
 * Hands out what the player did from the inbox that it shares with the event pump. The waits for
 * the player go through WaitForPlayer, which shows the pointer, waits and hides it again; pauses
 * and polls wait for time instead and leave the pointer alone. Both ways end in TakeGesture, which
 * gives one gesture at a time, or none when the inbox is empty.
 */
#include "services/input.h"

#include <utility>

namespace krav {
namespace {

constexpr Duration kNap = std::chrono::milliseconds(1);
constexpr int kMouseButtons = 2;

}  // namespace

// Relies on a wait until kNever to end only with something in the inbox, as the result is
// dereferenced unchecked.
Gesture Input::WaitKeyOrClick() { return *WaitForPlayer(kNever); }

Key Input::WaitKey() {
  while (true) {
    if (const Key key = WaitKeyOrClick().key; key != Key::None) return key;
  }
}

Point Input::WaitLeftPress() {
  while (true) {
    if (const Gesture gesture = WaitKeyOrClick(); gesture.left) return gesture.at;
  }
}

void Input::WaitClick() {
  // A press from before the call must not end the wait. Keys need no such step, since the loop
  // drops them.
  ForgetPresses();
  while (WaitKeyOrClick().key != Key::None) {
  }
}

std::optional<Gesture> Input::Idle(Duration length) { return WaitForPlayer(pump_.Now() + length); }

std::optional<Gesture> Input::PauseOrInput(Duration length) {
  PauseUntilInput(length);
  return TakeGesture();
}

void Input::PauseUntilInput(Duration length) {
  pump_.WaitForInput(pump_.Now() + length, Awaiting::Time);
}

std::optional<Gesture> Input::Poll() { return PauseOrInput(kNap); }

Key Input::ReadKey() {
  Nap();
  return TakeKey();
}

Buttons Input::MousePresses() {
  Nap();
  return TakePresses();
}

Buttons Input::MouseButtonsDown() {
  Nap();
  return {inbox_.leftDown, inbox_.rightDown};
}

void Input::ForgetPresses() {
  pump_.Gather();
  TakePresses();
}

void Input::ForgetKeys() {
  pump_.Gather();
  inbox_.keys.clear();
}

void Input::ForgetKeysAndPresses() {
  ForgetKeys();
  ForgetPresses();
}

int Input::MouseReset() {
  ForgetPresses();
  // Has to follow ForgetPresses, which copies the position of the last left press into lastPress_.
  lastPress_ = inbox_.leftPressAt = {};
  MouseHide();
  return device_.HasMouse() ? kMouseButtons : 0;
}

std::optional<Gesture> Input::WaitForPlayer(Duration deadline) {
  MouseShow();
  pump_.WaitForInput(deadline, Awaiting::Player);
  MouseHide();
  return TakeGesture();
}

std::optional<Gesture> Input::TakeGesture() {
  if (inbox_.empty()) return std::nullopt;
  if (const Key key = TakeKey(); key != Key::None) return Gesture{.key = key};
  // Keys go first and leave the presses counted. Here both counts are cleared at once, so two left
  // presses and a right one come out as a single left gesture.
  if (TakePresses().left > 0) return Gesture{.left = true, .at = inbox_.leftPressAt};
  return Gesture{.right = true, .at = inbox_.rightPressAt};
}

Key Input::TakeKey() {
  if (inbox_.keys.empty()) return Key::None;
  const Key key = inbox_.keys.front();
  inbox_.keys.pop_front();
  return key;
}

Buttons Input::TakePresses() {
  lastPress_ = inbox_.leftPressAt;
  return {std::exchange(inbox_.leftPresses, 0), std::exchange(inbox_.rightPresses, 0)};
}

void Input::Nap() { pump_.SleepUntil(pump_.Now() + kNap); }

}  // namespace krav
