// The two last pictures of a trip. Each switches to the scene mode and ends in a closing wipe.
#pragma once

#include "services/services.h"

namespace krav {

enum class Skippable { No, ByKey };

// The plane above the clouds.
void ShowFlightHome(Services& services, Skippable skippable);
// The player with no way home.
void ShowStranded(Services& services, bool female, int seconds);

}  // namespace krav
