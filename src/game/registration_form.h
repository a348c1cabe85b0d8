// Filling in the form on which a player is registered, or their entry is changed.
#pragma once

#include <optional>

#include "common/saves/players.h"
#include "common/saves/sound_settings.h"
#include "services/services.h"

namespace krav::game {

struct Registration {
  PlayerRecord player;
  SoundSettings sound;
};

// Only a click on OK accepts the form. None when it is cancelled.
std::optional<Registration> RegistrationForm(Services& services, const Registration& start);

}  // namespace krav::game
