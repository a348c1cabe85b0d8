// During the championship nobody is in the hub, so ChainState's `location` serves as a message to
// the table.
#pragma once

#include "services/location.h"

namespace krav {

// Show the table and the menu between hands before dealing.
constexpr Location kResumeAtMenu{99};
// The table's own note for the hand after that, in which it takes no new players.
constexpr Location kFirstHandBack{90};
constexpr Location kDealAtOnce{0};

}  // namespace krav
