// The title music, which goes on under the menus for whoever wants it.
#pragma once

#include "common/saves/sound_settings.h"
#include "services/services.h"

namespace krav::game {

void StartTitleMusic(Services& services);

// Takes on a player's settings, and starts or stops the music to suit them.
void ApplySoundChoice(Services& services, SoundSettings settings);

}  // namespace krav::game
