// The hub's main loop: show a place, wait for the player, act, and go on where the action says.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

[[noreturn]] void SceneLoop(Hub& hub, Next next);

}  // namespace krav::casino
