/*
 * Either waits for a tune tick by tick, giving way to the player's input, or fades it out and
 * stops it.
 */
#include "common/effects/music.h"

namespace krav {

bool HearMusicOut(Services& services) {
  // An earlier press would otherwise end the wait at once.
  services.input.ForgetPresses();
  while (services.sound.MusicStillPlaying()) {
    if (services.input.PauseOrInput(Ticks(1))) return false;
  }
  return true;
}

void FadeOutMusic(Services& services) {
  constexpr int kFullVolume = 100;
  services.sound.FadeMusic(0, std::chrono::seconds(1));
  services.clock.PauseTicks(9);
  services.sound.StopMusic();
  // Restored after the stop, so the old tune does not swell again.
  services.sound.FadeMusic(kFullVolume, Duration::zero());
}

}  // namespace krav
