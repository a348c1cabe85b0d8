// The mouse and the keyboard. Keys queue up and presses are counted until a program reads them.
// The waits for the player show the pointer while they last.
#pragma once

#include <optional>

#include "services/event_pump.h"

namespace krav {

// One thing the player did: a key, or a press of a mouse button.
struct Gesture {
  Key key = Key::None;
  bool left = false;
  bool right = false;
  Point at;  // of the press
};

struct Buttons {
  int left = 0;
  int right = 0;
};

class Input {
 public:
  Input(Device& device, EventPump& pump) : device_(device), pump_(pump), inbox_(pump.inbox()) {}

  // These wait for the player with no time limit. What was done before the call, and not read or
  // forgotten, counts.
  Gesture WaitKeyOrClick();
  Key WaitKey();          // drops presses
  Point WaitLeftPress();  // drops keys and right presses
  // Waits for a fresh press of either button, dropping keys.
  void WaitClick();
  // Waits for the player too, but comes back after a while so that the caller can animate.
  std::optional<Gesture> Idle(Duration length);

  // A pause that the player may cut short.
  std::optional<Gesture> PauseOrInput(Duration length);
  // The same, but what cut it short is left for the next wait to read.
  void PauseUntilInput(Duration length);
  // Whatever the player has done meanwhile, for an animation that may be skipped.
  std::optional<Gesture> Poll();
  // The next key, or Key::None. Presses stay counted.
  Key ReadKey();
  // The presses since they were last read. Keys stay queued.
  Buttons MousePresses();
  // Non-zero while held. Sleeps a moment, so it may be asked in a loop.
  Buttons MouseButtonsDown();

  void ForgetPresses();
  void ForgetKeys();
  void ForgetKeysAndPresses();

  // Of a left press that is still to be read.
  std::optional<Point> UnreadLeftPress() const {
    return inbox_.leftPresses > 0 ? std::optional(inbox_.leftPressAt) : std::nullopt;
  }
  // Of the last left press that was read.
  Point LastPressPosition() const { return lastPress_; }
  Point PointerPosition() const { return inbox_.pointer; }

  // Forgets presses, even where the last one was, and hides the pointer. Returns the number of
  // buttons, 0 without a mouse.
  int MouseReset();
  void MouseShow() { device_.ShowPointer(true); }
  void MouseHide() { device_.ShowPointer(false); }
  void MouseMoveTo(Point at) { device_.MovePointer(at); }

 private:
  std::optional<Gesture> WaitForPlayer(Duration deadline);
  std::optional<Gesture> TakeGesture();
  Key TakeKey();
  Buttons TakePresses();
  void Nap();

  Device& device_;
  EventPump& pump_;
  Inbox& inbox_;
  Point lastPress_;
};

}  // namespace krav
