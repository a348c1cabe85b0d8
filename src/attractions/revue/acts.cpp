#include "attractions/revue/acts.h"

#include <initializer_list>

#include "common/effects/effects.h"
#include "services/raster.h"

namespace krav::revue {
namespace {

// A routine lasts as long as its tune, and this long without one.
constexpr int kShortestRoutineTicks = 100;
constexpr int kBowTicks = 18;

constexpr Point kJugglerAt = {120, 21};
constexpr Point kJugglerSway = {1, 0};
// On her sheet: at rest, and the three moments of a throw.
constexpr Rect kJugglerFrames[] = {
    {1, 1, 43, 77}, {45, 1, 87, 77}, {89, 1, 130, 77}, {133, 1, 174, 77}};
constexpr int kJugglerFrameTicks = 2;

constexpr Point kMagicianAt = {95, 28};
constexpr Rect kSleeper = {97, 84, 193, 97};
// Heights of the sleeper, as the top row of her strip.
constexpr int kOooAt = 80;
constexpr int kAloft = 55;
constexpr int kAhhAt = 60;
constexpr int kLanded = 85;
constexpr int kAloftSeconds = 2;
constexpr int kMagicianBowTicks = 12;

constexpr Point kDancersAt = {72, 18};
constexpr int kDancerFrameTicks = 4;

// Repeats a cycle of poses to a tune. A key or a press ends both, once the cycle is complete.
void Routine(Services& services, Stage& stage, std::string_view tune,
             std::initializer_list<Pose> cycle, int frameTicks) {
  services.sound.StartMusic(tune);
  services.input.ForgetPresses();
  int elapsed = 0;
  while (services.sound.MusicStillPlaying() || elapsed < kShortestRoutineTicks) {
    if (services.input.Poll()) {
      services.sound.StopMusic();
      services.clock.PauseTicks(frameTicks);
      return;
    }
    for (const Pose& pose : cycle) {
      stage.Show(pose);
      services.clock.PauseTicks(frameTicks);
      elapsed += frameTicks;
    }
  }
}

void TakeApplause(Services& services, Stage& stage, int bowTicks) {
  PlayClapSound(services);
  services.clock.PauseTicks(bowTicks);
  stage.CurtainDown();
  services.sound.WaitSoundEnd();
  stage.ChangeScenery();
}

// The strip is never wiped away: its bottom row draws the rays that lift the sleeper, and its top
// row puts them out again.
void Levitate(Services& services) {
  const Picture sleeper = services.screen.ScreenToBuffer(kSleeper);
  const auto floatTo = [&](int y) {
    services.screen.BufferToScreen(sleeper, {kSleeper.left, y});
    services.clock.PauseTicks(1);
  };
  for (int y = kSleeper.top; y >= kAloft; --y) {
    floatTo(y);
    if (y == kOooAt) PlayOooSound(services);
  }
  services.clock.PauseSeconds(kAloftSeconds);
  for (int y = kAloft; y <= kLanded; ++y) {
    floatTo(y);
    if (y == kAhhAt) PlayAhhSound(services);
  }
}

}  // namespace

void Juggler(Services& services, Stage& stage) {
  const Picture sheet = services.LoadImage("juggle");
  const auto frame = [&](int number) { return raster::CutOut(sheet, kJugglerFrames[number]); };

  stage.SpotlightOn();
  stage.CurtainUp({frame(0), kJugglerAt}, services.LoadImage("bigtop"));
  services.clock.PauseSeconds(1);
  Routine(services, stage, "revuejug.xmi",
          {{frame(1), kJugglerAt - kJugglerSway},
           {frame(2), kJugglerAt},
           {frame(3), kJugglerAt + kJugglerSway}},
          kJugglerFrameTicks);
  stage.Show({frame(0), kJugglerAt});
  TakeApplause(services, stage, kBowTicks);
}

void Magician(Services& services, Stage& stage) {
  stage.SpotlightOn();
  stage.CurtainUp({services.LoadImage("magic"), kMagicianAt});
  services.clock.PauseSeconds(1);
  Levitate(services);
  TakeApplause(services, stage, kMagicianBowTicks);
}

void Dancers(Services& services, Stage& stage) {
  const ImageArchive frames(services.files, "dancers");
  const Pose standing = {frames.Load(1), kDancersAt};
  const Pose kickRight = {frames.Load(2), kDancersAt};
  const Pose kickLeft = {frames.Load(3), kDancersAt};

  stage.CurtainUp(standing, services.LoadImage("finale"));
  Routine(services, stage, "revuedan.xmi", {standing, kickRight, standing, kickLeft},
          kDancerFrameTicks);
  stage.Show(standing);
  TakeApplause(services, stage, kBowTicks);
}

}  // namespace krav::revue
