#include "common/scenes/scene.h"

namespace krav {

void ShowScenePicture(Screen& screen, const Picture& picture) {
  screen.SetMode(ScreenMode::Scene);
  screen.Clear();
  screen.DrawSprite(picture, kSceneCorner);
}

void ShowAirport(Services& services) {
  constexpr int kTerminalRecord = 4;
  ShowScenePicture(services.screen, ImageArchive(services.files, "airport").Load(kTerminalRecord));
}

void RollBand(Screen& screen, Rect band, int rightwards) {
  const Picture before = screen.ScreenToBuffer(band);
  for (const int lap : {-band.width(), 0, band.width()}) {
    screen.BufferToScreen(before, band.topLeft() + Point{lap + rightwards, 0});
  }
}

void DrawWithin(Screen& screen, Rect window, const Picture& picture, Point at) {
  const Rect shown = window.clippedTo(picture.bounds() + at);
  for (int y = shown.top; y <= shown.bottom; ++y) {
    for (int x = shown.left; x <= shown.right; ++x) {
      const Colour colour = picture[Point{x, y} - at];
      if (colour != picture.transparent) screen.Plot({x, y}, colour);
    }
  }
}

}  // namespace krav
