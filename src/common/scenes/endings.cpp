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

  // What drifts out on the left comes back in on the right.
  const Picture band = screen.ScreenToBuffer(kDriftingBand);
  for (int drift = 1; drift <= kFlightTicks; ++drift) {
    services.clock.PauseTicks(1);
    screen.BufferToScreen(band, {-drift, kDriftingBand.top});
    screen.BufferToScreen(band, {kDriftingBand.width() - drift, kDriftingBand.top});
    if (skippable == Skippable::ByKey && services.input.ReadKey() != Key::None) break;
  }
  ClosingBoxWipe(services);
}

void ShowStranded(Services& services, bool female, int seconds) {
  const ImageArchive hotel(services.files, "casino");
  ShowScenePicture(services.screen, hotel.Load(female ? kStrandedWoman : kStrandedMan));
  services.clock.PauseSeconds(seconds);
  ClosingBoxWipe(services);
}

}  // namespace krav
