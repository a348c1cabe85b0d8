// What can be clicked in each location.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Runs the action of the first zone that takes the click. Any other click is a walk.
Next DispatchClick(Hub& hub, SceneClick click);

}  // namespace krav::casino
