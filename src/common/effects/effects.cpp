/*
 * Turns each named effect into a clip, often with a tone of so many hertz and seconds, and passes
 * it through Play to the sound service. Play's answer tells what was heard, and Clink picks its
 * wait by it. Effects that are asked for again and again in an animation look at the sound mode
 * and at whether something is sounding, so that a clip is not started afresh at each step.
 */
#include "common/effects/effects.h"

#include <string>
#include <utility>

namespace krav {
namespace {

Heard Play(Services& services, const Effect& effect) {
  return services.sound.PlaySoundEffect(effect);
}

void Repeat(Services& services, std::string_view clip) {
  Play(services, {.clip = clip, .loops = true});
}

void Tone(Services& services, int hertz, double seconds) { Play(services, {"", hertz, seconds}); }

bool Digitized(const Services& services) {
  return services.state.soundsMode == SoundsMode::Digitized;
}

// For the effects that are asked for at every step of an animation.
bool WouldInterrupt(const Services& services) {
  // Outside the digitized mode this is false, so there each step gets its tone.
  return Digitized(services) && services.sound.SoundBusy();
}

// A clip is followed by a short random pause and leaves `delay` unused. A tone of 100 hertz is
// followed by one of 1000 and then by the delay loop. If nothing was heard, there is no wait at
// all.
void Clink(Services& services, std::string_view clip, int delay) {
  const Heard heard = Play(services, {clip, 100, 0.01});
  if (heard == Heard::Clip) {
    services.clock.PauseTicks(services.chance.RandomInt(1, 2));
  } else if (heard == Heard::Tone) {
    Tone(services, 1000, 0.01);
    services.clock.DelayLoop(delay);
  }
}

}  // namespace

void PlayChipsSound(Services& services, int delay) {
  Clink(services, "chips" + std::to_string(services.chance.RandomInt(0, 2)), delay);
}

void PlayChipClicks(Services& services, int clicks, int delay) {
  for (int click = 1; click <= clicks; ++click) {
    // Three clicks play chip1, chip0, chip1.
    Clink(services, click % 2 == 1 ? "chip1" : "chip0", delay);
  }
}

void PlayShuffleSound(Services& services) { Play(services, {"shuffl1", 37, 0.026}); }
void PlayCutSound(Services& services) { Play(services, {"cut", 100, 0.034}); }
void PlayTickSound(Services& services) { Play(services, {"tick", 3000, 0.5}); }

void PlayClickSound(Services& services) { Play(services, {"click", 100, 0.05}); }
void PlayBeepSound(Services& services) { Play(services, {"beep", 1000, 0.5}); }
void PlayCashSound(Services& services) { Play(services, {"cash"}); }
void PlayDeadEndSound(Services& services) { Play(services, {"deadend"}); }

void PlayAirpinSound(Services& services) { Repeat(services, "airpin"); }
void PlayAirout1Sound(Services& services) { Repeat(services, "airout1"); }
void PlayAirout2Sound(Services& services) { Repeat(services, "airout2"); }

void PlayMotorBoatSound(Services& services) { Repeat(services, "mboat"); }
void PlayGarbageSound(Services& services) { Play(services, {"garbage"}); }
void PlayCarDoorSound(Services& services) { Play(services, {"cardoor"}); }
void PlaySplashSound(Services& services) { Play(services, {"splash"}); }

void PlayOooSound(Services& services) { Play(services, {"ooo"}); }
void PlayAhhSound(Services& services) { Play(services, {"ahh"}); }
void PlayClapSound(Services& services) { Play(services, {"clap"}); }

// Called once for each credit counted. In the digitized mode the first call starts a loop and
// later ones leave it running; otherwise each call plays its own short tone.
void PlayCreditSound(Services& services) {
  if (!Digitized(services)) {
    Play(services, {"credit", 500, 0.05});
  } else if (!services.sound.SoundBusy()) {
    Repeat(services, "credit");
  }
}

void PlayCoinDropSound(Services& services, bool& started) {
  // The exchange returns the old value while setting the flag, so the first coin gets "vpcoin" and
  // later ones "vpcoins".
  const std::string_view clip = std::exchange(started, true) ? "vpcoins" : "vpcoin";
  Play(services, {clip, 6000, 0.1, Digitized(services)});
  if (!Digitized(services)) Tone(services, 7000, 0.1);
}

void PlayReelWhirlSound(Services& services) {
  if (!WouldInterrupt(services)) Play(services, {"slwhirl", 6000, 0.032, Digitized(services)});
}

// The coin count is part of the clip's name, so 3 coins ask for "vpbet3".
void PlayBetCoinSound(Services& services, int coins) {
  Play(services, {"vpbet" + std::to_string(coins), 100, 0.1});
  Tone(services, 200, 0.1);
}

void PlayBellsSound(Services& services) { Play(services, {"vpbells", 6000, 0.032}); }
void PlayHoldSound(Services& services) { Play(services, {"vphold", 6000, 0.032}); }
void PlayHandleSound(Services& services) { Play(services, {"slhand", 100, 0.034}); }

void PlayReelStopSound(Services& services, int reel) {
  // In the digitized mode the whirl repeats by itself, so it has to be stopped before the reel's
  // own clip.
  services.sound.StopSound();
  Play(services, {"slstop" + std::to_string(reel), 100, 0.05});
}

void PlayJackpotSound(Services& services) {
  // The clip is not looped. Calling this repeatedly keeps it going, since a call made while it
  // sounds does nothing.
  if (!WouldInterrupt(services)) Play(services, {"sljpot", 6000, 0.032});
}

}  // namespace krav
