// A workbench whose loudspeaker writes down what it is asked to play.
#pragma once

#include <string>
#include <utility>

#include "common/saves/selection.h"
#include "support/workbench.h"

namespace krav {

class Listener : private Speaker {
 public:
  explicit Listener(SoundsMode mode = SoundsMode::Digitized, int voiceVolume = 6) {
    UseSoundSettings(services.state, {.soundsMode = mode, .voiceVolume = voiceVolume});
    services.state.dealerName = "Sally";
  }

  // What has been played since the last call, when all that is queued has had its turn: clips by
  // their names, and tones as "100Hz".
  std::string Heard() {
    services.sound.WaitSoundEnd();
    services.clock.PauseSeconds(1);
    return std::exchange(played_, "");
  }

  // Of the last clip.
  std::string folder;
  double clipVolume = 0;
  bool looping = false;
  bool music = false;
  double musicVolume = 0;

  Workbench bench{{.machine = {.speaker = this}}};
  Services& services = bench.services();

 private:
  void Write(const std::string& sound) { played_ += (played_.empty() ? "" : " ") + sound; }

  void PlayClip(Channel channel, const std::filesystem::path& file, double volume) override {
    Write(file.stem());
    folder = file.parent_path().filename();
    clipVolume = volume;
    looping |= channel == Channel::Loop;
  }
  void PlayTone(int hertz, Duration) override { Write(std::to_string(hertz) + "Hz"); }
  void Stop(Channel channel) override { looping &= channel != Channel::Loop; }
  void PlayMusic(const std::filesystem::path&) override { music = true; }
  void SetMusicVolume(double volume) override { musicVolume = volume; }
  void StopMusic() override { music = false; }

  std::string played_;
};

}  // namespace krav
