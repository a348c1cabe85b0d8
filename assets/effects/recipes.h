// The game's sound effects, by where they are heard. Their levels leave room for speech and music,
// and are lowest for those that are played in quick succession.
#pragma once

#include "synth.h"

namespace krav::foley {

Clips TableEffects();
Clips MachineEffects();
Clips TravelEffects();
Clips AudienceEffects();

}  // namespace krav::foley
