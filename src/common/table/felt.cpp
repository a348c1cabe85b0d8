#include "common/table/felt.h"

namespace krav {
namespace {

constexpr Point kEndCentres[] = {{110, 152}, {530, 152}};
constexpr int kRimRadius = 268;
constexpr int kRailRadius = 250;
constexpr int kFeltRadius = 235;

// The straight stretch between the two round ends.
constexpr Rect kMiddleFelt = {110, 0, 530, 323};
constexpr Rect kMiddleEdge = {110, 324, 530, 324};
constexpr Rect kMiddleRail = {110, 325, 530, 336};
constexpr Rect kMiddleRim = {110, 337, 530, 349};

constexpr Rect kDealersTray = {210, 0, 440, 6};

}  // namespace

void DrawTable(Screen& screen, Colour rim) {
  screen.SetMode(ScreenMode::Table);
  screen.ResetPalette();
  screen.SetPalette({{rim, Shade::Maroon}, {Colour::LightCyan, Shade::Skin}, {kFelt, Shade::Felt}});
  screen.Clear();
  for (const Point centre : kEndCentres) {
    screen.FillCircle(centre, kRimRadius, rim);
    screen.FillCircle(centre, kRailRadius, kRailInk.background);
    screen.FillCircle(centre, kFeltRadius, kFelt);
    screen.Circle(centre, kFeltRadius, Colour::Black);
  }
  screen.FillBox(kMiddleFelt, kFelt);
  screen.FillBox(kMiddleEdge, Colour::Black);
  screen.FillBox(kMiddleRail, kRailInk.background);
  screen.FillBox(kMiddleRim, rim);
  screen.FramedBox(kDealersTray, Colour::LightGrey, Colour::Black);
}

void DrawDealerButton(Services& services, Point at) {
  services.screen.DrawSprite(services.LoadImage("button"), at);
}

}  // namespace krav
