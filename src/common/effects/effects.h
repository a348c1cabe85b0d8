// Every sound effect of the game. Each is a clip, a tone or nothing, as the player has chosen.
#pragma once

#include "services/services.h"

namespace krav {

// At the tables. `delay` is the DelayLoop count that follows the PC speaker's tones.
void PlayChipsSound(Services& services, int delay);
void PlayChipClicks(Services& services, int clicks, int delay);
void PlayShuffleSound(Services& services);
void PlayCutSound(Services& services);
void PlayTickSound(Services& services);

void PlayClickSound(Services& services);
void PlayBeepSound(Services& services);
void PlayCashSound(Services& services);
void PlayDeadEndSound(Services& services);

// The flight. These repeat until EndSoundLoop.
void PlayAirpinSound(Services& services);
void PlayAirout1Sound(Services& services);
void PlayAirout2Sound(Services& services);

// The lake. The boat repeats until EndSoundLoop.
void PlayMotorBoatSound(Services& services);
void PlayGarbageSound(Services& services);
void PlayCarDoorSound(Services& services);
void PlaySplashSound(Services& services);

// The show's audience.
void PlayOooSound(Services& services);
void PlayAhhSound(Services& services);
void PlayClapSound(Services& services);

// The machines. Credits, falling coins and whirling reels repeat until EndSoundLoop.
void PlayCreditSound(Services& services);
// `started` is false before the first coin of a cash-out, and is set here.
void PlayCoinDropSound(Services& services, bool& started);
void PlayReelWhirlSound(Services& services);
void PlayBetCoinSound(Services& services, int coins);
void PlayBellsSound(Services& services);
void PlayHoldSound(Services& services);
void PlayHandleSound(Services& services);
// Reels are counted from 1.
void PlayReelStopSound(Services& services, int reel);
void PlayJackpotSound(Services& services);

}  // namespace krav
