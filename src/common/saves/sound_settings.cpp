/*
 * Keeps a player's sound choice as four lines: two flags, the mode and the voice volume. Both
 * flags are derived when writing, and when reading they are only checked to be 0 or 1.
 */
#include "common/saves/sound_settings.h"

#include "common/saves/line_file.h"
#include "common/saves/player_files.h"

namespace krav {

std::optional<SoundSettings> ReadSoundSettings(const Files& files, int playerNumber) {
  const std::string path = files.PlayerFilePath(playerNumber, kSoundSettingsFile);
  if (!files.FileExists(path)) return std::nullopt;
  LineReader lines(files, path);
  // Whether digitized sound and music are wanted follows from the other two lines.
  lines.Flag();
  lines.Flag();
  // Braced initialisers are evaluated in order, so the third line gives the mode and the fourth
  // the volume.
  const SoundSettings settings = {
      .soundsMode = SoundsMode{lines.Whole(0, static_cast<int>(SoundsMode::PcSpeaker))},
      .voiceVolume = lines.Whole(0, kMaxVoiceVolume),
  };
  lines.ExpectEnd();
  return settings;
}

void WriteSoundSettings(Files& files, int playerNumber, SoundSettings settings) {
  LineWriter()
      .Flag(settings.wantsSoundBoard())
      .Flag(settings.wantsSoundBoard())
      .Whole(static_cast<int>(settings.soundsMode))
      .Whole(settings.voiceVolume)
      .Save(files, files.PlayerFilePath(playerNumber, kSoundSettingsFile));
}

}  // namespace krav
