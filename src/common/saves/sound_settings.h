// A player's choice of sounds, kept in their ".snd" file.
#pragma once

#include <optional>

#include "services/files.h"

namespace krav {

struct SoundSettings {
  SoundsMode soundsMode = SoundsMode::Digitized;
  int voiceVolume = 6;

  // Whoever listens to anything on the sound board gets the music as well.
  bool wantsSoundBoard() const { return soundsMode == SoundsMode::Digitized || voiceVolume != 0; }

  friend bool operator==(SoundSettings, SoundSettings) = default;
};

std::optional<SoundSettings> ReadSoundSettings(const Files& files, int playerNumber);
void WriteSoundSettings(Files& files, int playerNumber, SoundSettings settings);

}  // namespace krav
