// Effects, speech and music, as the player's settings allow. A missing clip is silence.
//
// What is playing is worked out from the clock and the clips' lengths, never asked of the device,
// so no wait for sound can hang.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "services/event_pump.h"
#include "services/files.h"

namespace krav {

struct Effect {
  std::string_view clip;  // empty for the tone alone
  int hertz = 0;          // the tone that stands in for the clip on the PC speaker; 0 for none
  double seconds = 0;
  bool loops = false;  // repeats until EndSoundLoop; asking again meanwhile changes nothing
};

enum class Heard { Nothing, Clip, Tone };

class Sound {
 public:
  Sound(Device& device, EventPump& pump, const Drives& drives, const Files& files,
        ChainState& state);

  // Opens the loudspeaker and records in ChainState whether there is one.
  void SoundInit();

  Heard PlaySoundEffect(const Effect& effect);
  void EndSoundLoop();
  // The machine's own bell, which goes with an error unless the player wants silence.
  void Beep();

  // Queues a clip of a speaker, to be heard after those before it. False if it will not be heard.
  bool SpeakClip(std::string_view speaker, std::string_view clip);

  // Whether speech or a digitized effect is playing.
  bool SoundBusy() const;
  // How long the speech that is queued will go on.
  Duration SpeechLeft() const;
  // A looping effect is waited for only until it has been heard once through.
  void WaitSoundEnd();
  void StopSound();

  // These keep `musicPlaying`. A tune is asked for by its ".xmi" name.
  bool StartMusic(std::string_view file);
  bool MusicStillPlaying() const;
  // Slides to a volume of 0 to 100 in the background.
  void FadeMusic(int volume, Duration length);
  void StopMusic();

 private:
  struct Clip {
    std::filesystem::path file;
    Duration length;
  };
  // Sounds that are heard one after another.
  struct Queue {
    std::deque<std::pair<Duration, std::function<void()>>> starts;
    Duration end{};

    void Add(Duration now, Duration length, std::function<void()> start);
    // Starts what is due, and returns when the next is.
    Duration Advance(Duration now);
  };
  struct Fade {
    double from = 1;
    double to = 1;
    Duration start{};
    Duration end{};

    double volumeAt(Duration now) const;
  };

  const Clip* Find(const std::string& name);
  void QueueTone(int hertz, Duration length);
  // Until a player is selected, nobody objects.
  bool WantsSilence() const;
  bool WantsMusic() const;
  void ApplyMusicVolume(Duration now);
  Duration Advance();
  Duration AdvanceMusic(Duration now);

  Device& device_;
  EventPump& pump_;
  const Drives& drives_;
  const Files& files_;
  ChainState& state_;
  Speaker* speaker_ = nullptr;
  std::map<std::string, std::optional<Clip>> clips_;
  Queue speech_;
  Queue tones_;
  Duration effectsEnd_{};
  const Clip* loop_ = nullptr;
  Duration firstRoundEnd_{};  // of the loop
  Duration musicEnd_{};
  Fade fade_;
  Fade duck_;  // the music gives way to speech
};

}  // namespace krav
