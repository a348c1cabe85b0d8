// Two ways for a tune to end.
#pragma once

#include "services/services.h"

namespace krav {

// Waits for its last note. False if the player has heard enough before that; it then plays on.
bool HearMusicOut(Services& services);

// Takes half a second, and leaves the volume as it was for the next tune.
void FadeOutMusic(Services& services);

}  // namespace krav
