#include "services/event_pump.h"

#include <algorithm>

namespace krav {
namespace {

constexpr std::size_t kMostKeysAhead = 256;

// A key that chooses must not, by being held, answer the next question as well.
bool Repeats(Key key) {
  using enum Key;
  constexpr Key kMovingKeys[] = {Backspace, Up, Down, Left, Right, PgUp, PgDn};
  return std::ranges::count(kMovingKeys, key) > 0;
}

}  // namespace

void EventPump::SleepUntil(Duration deadline) {
  Run(deadline, Awaiting::Time, /*untilInput=*/false);
}

void EventPump::WaitForInput(Duration deadline, Awaiting awaiting) {
  Run(deadline, awaiting, /*untilInput=*/true);
}

void EventPump::Gather() {
  while (const std::optional<InputEvent> event =
             device_.NextEvent(Duration::zero(), Awaiting::Time)) {
    Take(*event);
  }
}

void EventPump::Run(Duration deadline, Awaiting awaiting, bool untilInput) {
  screen_.Present();
  while (true) {
    Gather();
    if (closed_) throw WindowClosed{};
    const Duration nextWork = backgroundWork_();
    if (Now() >= deadline || (untilInput && !inbox_.empty())) return;
    if (const auto event = device_.NextEvent(std::min(deadline, nextWork), awaiting)) Take(*event);
  }
}

void EventPump::Take(const InputEvent& event) {
  using enum InputEvent::Kind;
  if (event.kind != KeyDown && event.kind != Close) inbox_.pointer = event.at;
  switch (event.kind) {
    case LeftDown:
      ++inbox_.leftPresses;
      inbox_.leftPressAt = event.at;
      inbox_.leftDown = true;
      break;
    case RightDown:
      ++inbox_.rightPresses;
      inbox_.rightPressAt = event.at;
      inbox_.rightDown = true;
      break;
    case LeftUp:
      inbox_.leftDown = false;
      break;
    case RightUp:
      inbox_.rightDown = false;
      break;
    case KeyDown:
      // A held key must not run ahead of the game, or it would go on acting after it is let go.
      if (event.repeated && (!inbox_.keys.empty() || !Repeats(event.key))) break;
      if (inbox_.keys.size() < kMostKeysAhead) inbox_.keys.push_back(event.key);
      break;
    case Close:
      closed_ = true;
      break;
    case Motion:
      break;
  }
}

}  // namespace krav
