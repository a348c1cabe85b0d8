/*
 * Starts the title tune and fits the music to a player's sound settings.
 */
#include "game/music.h"

#include "common/saves/selection.h"

namespace krav::game {

void StartTitleMusic(Services& services) { services.sound.StartMusic("intro.xmi"); }

void ApplySoundChoice(Services& services, SoundSettings settings) {
  UseSoundSettings(services.state, settings);
  if (!services.state.musicWanted) {
    services.sound.StopMusic();
  } else if (!services.state.musicPlaying) {
    // A tune already playing goes on without starting over.
    StartTitleMusic(services);
  }
}

}  // namespace krav::game
