// The real mixer, with SDL's disk driver in place of a sound card.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/saves/selection.h"
#include "platform/sdl/sdl_device.h"
#include "services/services.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace krav {
namespace {

// In bytes: 22,050 samples of two bytes each make 44,100.
constexpr std::size_t kHalfASecond = 22'050 * sizeof(std::int16_t);

// The highest sample of the first half second that the game puts out.
int Loudest(SoundsMode mode, int voiceVolume, const std::function<void(Sound&)>& play) {
  const Sandbox sandbox;
  sandbox.Write("recording", "");
  // Set before the device is opened, which is when SDL looks for its driver. The final 1
  // overwrites the values left by an earlier call, whose sandbox has gone.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", (sandbox.folders().data / "recording").c_str(), 1);
  {
    // The device and services live only within this block, so the recording is closed before it is
    // read for its samples.
    const auto desktop = OpenSdlDevice();
    Services services(*desktop, sandbox.folders());
    services.state = {.mediaDir1 = std::string(kDiscDirectory), .playerNumber = 1};
    UseSoundSettings(services.state, {mode, voiceVolume});
    services.sound.SoundInit();
    play(services.sound);
    // Counted from the size reached once the sound has been started, so silence recorded earlier
    // does not use up the half second.
    const std::size_t enough = sandbox.Read("recording").size() + kHalfASecond;
    EXPECT_TRUE(Eventually([&] { return sandbox.Read("recording").size() > enough; }));
  }
  const std::string bytes = sandbox.Read("recording");
  // The division drops an odd byte at the end, should the recording stop in the middle of a
  // sample.
  std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
  int loudest = 0;
  // As an int, a sample of -32,768 has an absolute value; as a 16-bit number it would not.
  for (const int sample : samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

void Speech(Sound& sound) { sound.SpeakClip("varno", "winkr1"); }
void Chips(Sound& sound) { sound.PlaySoundEffect({"chips2", 100, 0.1}); }
void Music(Sound& sound) { sound.StartMusic("revuedan.xmi"); }
void Everything(Sound& sound) {
  Music(sound);
  Chips(sound);
  Speech(sound);
}

TEST(Loudspeaker, PlaysEachKindOfSoundMixesThemWithoutClippingAndCanBeSilent) {
  constexpr int kAudible = 1000;
  const VirtualDisplay display;
  for (const auto play : {Speech, Chips, Music}) {
    EXPECT_GT(Loudest(SoundsMode::Digitized, kMaxVoiceVolume, play), kAudible);
  }
  // The voice volume is 0 here, and the chips must be heard all the same.
  EXPECT_GT(Loudest(SoundsMode::PcSpeaker, 0, Chips), kAudible);
  // Clipped samples stand at 32,767 or -32,768, and either would make the loudest reach INT16_MAX.
  EXPECT_LT(Loudest(SoundsMode::Digitized, kMaxVoiceVolume, Everything), INT16_MAX);
  EXPECT_EQ(Loudest(SoundsMode::None, 0, Everything), 0);
}

}  // namespace
}  // namespace krav
