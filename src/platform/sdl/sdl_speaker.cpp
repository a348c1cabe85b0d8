/*
 * Plays clips, tones and music through SDL_mixer without reporting failures: no audio gives a null
 * speaker, and a file that cannot be loaded is simply not heard. Each channel has a fixed run of
 * mixer tracks, which Play takes in turn. chunks_ holds the chunk last given to each track, freed
 * when the track is reused or the speaker goes.
 */
#include "platform/sdl/sdl_speaker.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace krav {
namespace {

constexpr int kRate = 22050;
constexpr int kSides = 2;
constexpr int kBufferFrames = 512;
constexpr int kStopFadeMs = 40;
constexpr double kToneLevel = 0.08;
constexpr int kHighestHarmonic = 5000;
constexpr double kToneEdgeSeconds = 0.002;

// The mixer's tracks that serve each channel. Speech has two, so that a word may ring out under the
// start of the next.
struct Tracks {
  int first;
  int count;
};
// Indexed by the number of the Channel, so the order must match that enum. The runs must not
// overlap, and kTrackCount is their sum: 2 + 3 + 1 + 1.
constexpr Tracks kTracks[] = {{0, 2}, {2, 3}, {5, 1}, {6, 1}};
constexpr int kTrackCount = 7;

int MixerVolume(double volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// A square wave without its highest harmonics, which would be shrill or fold back as false notes.
double SoftSquare(int hertz, double time) {
  double wave = 0;
  // At 1000 Hz this adds up 1000, 3000 and 5000 Hz. A tone above 5000 Hz still keeps its
  // fundamental.
  for (int harmonic = 1; harmonic == 1 || harmonic * hertz <= kHighestHarmonic; harmonic += 2) {
    wave += std::sin(2 * std::numbers::pi * hertz * harmonic * time) / harmonic;
  }
  return wave;
}

// Eased in and out.
std::vector<Sint16> ToneSamples(int hertz, Duration length) {
  const double seconds = std::chrono::duration<double>(length).count();
  std::vector<Sint16> samples;
  for (int frame = 0; frame < seconds * kRate; ++frame) {
    const double time = static_cast<double>(frame) / kRate;
    const double wave = SoftSquare(hertz, time);
    // Rises from 0 to 1 over the first 2 ms and falls likewise at the end, as a sudden start or
    // stop would click.
    const double ease = std::min(1.0, std::min(time, seconds - time) / kToneEdgeSeconds);
    samples.insert(samples.end(), kSides,
                   static_cast<Sint16>(wave * ease * kToneLevel * INT16_MAX));
  }
  return samples;
}

// Looking for a sound card that is not there, the audio libraries fill the terminal with remarks.
class QuietTerminal {
 public:
  QuietTerminal() : terminal_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~QuietTerminal() {
    dup2(terminal_, STDERR_FILENO);
    close(terminal_);
  }

 private:
  int terminal_;
};

class SdlSpeaker : public Speaker {
 public:
  SdlSpeaker() { Mix_AllocateChannels(kTrackCount); }
  ~SdlSpeaker() override {
    // Sounds must be freed while the mixer is still open. tone_ outlives this body, so its samples
    // stay valid until then.
    Mix_FreeMusic(music_);
    for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }

  void PlayClip(Channel channel, const std::filesystem::path& file, double volume) override {
    Play(channel, Mix_LoadWAV(file.c_str()), volume);
  }

  void PlayTone(int hertz, Duration length) override {
    // The playing chunk points straight into tone_, which must not change under the mixer.
    Mix_HaltChannel(TracksOf(Channel::Tone).first);
    tone_ = ToneSamples(hertz, length);
    const auto bytes = static_cast<Uint32>(tone_.size() * sizeof(Sint16));
    Play(Channel::Tone, Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(tone_.data()), bytes), 1);
  }

  void Stop(Channel channel) override {
    const Tracks tracks = TracksOf(channel);
    for (int i = 0; i < tracks.count; ++i) Mix_FadeOutChannel(tracks.first + i, kStopFadeMs);
  }

  void PlayMusic(const std::filesystem::path& file) override {
    Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(file.c_str());
    if (music_) Mix_PlayMusic(music_, 0);
  }
  void SetMusicVolume(double volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
  void StopMusic() override { Mix_HaltMusic(); }

 private:
  static Tracks TracksOf(Channel channel) { return kTracks[static_cast<int>(channel)]; }

  void Play(Channel channel, Mix_Chunk* chunk, double volume) {
    // Play takes over the chunk. A null one, from a failed load, leaves the channel as it was.
    if (!chunk) return;
    const Tracks tracks = TracksOf(channel);
    int& turn = turns_[static_cast<int>(channel)];
    // With tracks 2 to 4 the order is 3, 4, 2, so a new sound replaces the one started longest
    // ago.
    turn = (turn + 1) % tracks.count;
    const int track = tracks.first + turn;

    Mix_HaltChannel(track);
    Mix_FreeChunk(chunks_[track]);
    chunks_[track] = chunk;
    Mix_Volume(track, MixerVolume(volume));
    Mix_PlayChannel(track, chunk, channel == Channel::Loop ? -1 : 0);
  }

  std::array<Mix_Chunk*, kTrackCount> chunks_{};
  std::array<int, std::size(kTracks)> turns_{};
  std::vector<Sint16> tone_;
  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<Speaker> OpenSdlSpeaker() {
  const QuietTerminal quiet;
  // The final 0 forbids any other format, which PlayTone depends on: its samples go to the mixer
  // raw.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSides, kBufferFrames, nullptr, 0) != 0) {
    return nullptr;
  }
  return std::make_unique<SdlSpeaker>();
}

}  // namespace krav
