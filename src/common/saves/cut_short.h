// Keeping what the player has when a program is cut short.
#pragma once

#include "platform/fatal_error.h"
#include "services/event_pump.h"

namespace krav {

// Runs `play`. A closed window or a fatal error still ends the run, but only after `save`, which
// must not wait. A hand-over passes through untouched.
void SaveIfCutShort(const auto& play, const auto& save) {
  try {
    play();
  } catch (const WindowClosed&) {
    save();
    throw;
  } catch (const FatalError&) {
    save();
    throw;
  }
}

}  // namespace krav
