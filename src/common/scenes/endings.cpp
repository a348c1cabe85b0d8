#include "common/scenes/endings.h"

#include "common/effects/wipes.h"
#include "common/scenes/scene.h"

namespace krav {
namespace {

constexpr Rect kCloudFloor = {0, 100, 319, 199};
constexpr Point kCloudsAt = {0, 70};
constexpr Point kPlaneAt = {55, 10};
constexpr Rect kDriftingBand = {0, 80, 319, 110};
constexpr int kFlightTicks = 76;

// Records of the hotel's archive.
constexpr int kStrandedMan = 4;
constexpr int kStrandedWoman = 5;

}  // namespace

void ShowFlightHome(Services& services, Skippable skippable) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Scene);
  screen.Clear(Colour::LightCyan);
  screen.FillBox(kCloudFloor, Colour::White);
  screen.DrawSprite(services.LoadImage("cloud"), kCloudsAt);
  screen.DrawSprite(services.LoadImage("plane_e"), kPlaneAt);

  for (int tick = 0; tick < kFlightTicks; ++tick) {
    services.clock.PauseTicks(1);
    RollBand(screen, kDriftingBand, -1);
    if (skippable == Skippable::ByKey && services.input.ReadKey() != Key::None) break;
  }
  ClosingBoxWipe(services);
}

void ShowStranded(Services& services, bool female, int seconds) {
  const ImageArchive hotel(services.files, kHotelArchive);
  ShowScenePicture(services.screen, hotel.Load(female ? kStrandedWoman : kStrandedMan));
  services.clock.PauseSeconds(seconds);
  ClosingBoxWipe(services);
}

}  // namespace krav
