// How the idle machine tempts the player: its prompt blinks, and now and then a court card winks.
#pragma once

#include <optional>

#include "attractions/video/display.h"
#include "attractions/video/pay_table.h"

namespace krav::video {

// `showing` is the last hand, if there was one. Leaves the prompt line clear.
Gesture AllurePlayer(Services& services, Display& display,
                     const std::optional<MachineHand>& showing, bool coinsAreBet);

}  // namespace krav::video
