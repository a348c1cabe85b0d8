// Making a registered player the one who plays.
#pragma once

#include "common/saves/sound_settings.h"
#include "services/files.h"

namespace krav {

// Puts the settings into `state`, as far as the machine has the means to play them.
void UseSoundSettings(ChainState& state, SoundSettings settings);

// Fills `state` with the player's number, sound settings and saved bankroll, and opens their
// lifetime totals if they have none yet.
void SelectPlayer(Files& files, ChainState& state, int playerNumber);

}  // namespace krav
