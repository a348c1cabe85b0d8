/*
 * Paints the empty table, and wipes things off it later. DrawTable builds the picture from circles
 * and boxes and then copies it to the back page, which ClearToFelt and LiftFromFelt take the bare
 * table from. It must therefore run before either of them.
 */
#include "common/table/felt.h"

#include <algorithm>

#include "services/raster.h"

namespace krav {
namespace {

constexpr Point kEndCentres[] = {{110, 152}, {530, 152}};
// Each curve runs into its straight stretch without a step.
constexpr int kRimRadius = 268;
constexpr int kRailRadius = 253;
constexpr int kSheenRadius = 239;
constexpr int kFeltRadius = 236;

// The straight stretch between the two round ends.
constexpr Rect kMiddleFelt = {110, 0, 530, 323};
// 172 below the centres for a radius of 236, as the circles come out about 0.73 times as high as
// wide. The rim matches, with 195 for 268, so a radius and its stretch must change together.
constexpr Rect kMiddleEdge = {110, 324, 530, 324};
constexpr Rect kMiddleRail = {110, 325, 530, 336};
constexpr Rect kMiddleSheen = {110, 326, 530, 326};
constexpr Rect kMiddleRim = {110, 337, 530, 347};

constexpr Rect kDealersTray = {210, 0, 440, 6};
// The rolls of chips whose ends show in it.
constexpr Colour kTrayRolls[] = {Colour::White, Colour::White, Colour::Red,  Colour::Red,
                                 Colour::Red,   Colour::Red,   Colour::Cyan, Colour::Cyan,
                                 Colour::Cyan,  Colour::Black, Colour::Black};
constexpr int kRollWidth = 20;

void DrawDealersTray(Screen& screen) {
  screen.FramedBox(kDealersTray, Colour::LightGrey, Colour::Black);
  // Eleven rolls, 20 apart, start at x 217, and the last at 417, which still fits into the tray.
  Rect roll = Rect::At(kDealersTray.topLeft() + Point{7, 0}, {kRollWidth - 3, 4});
  for (const Colour colour : kTrayRolls) {
    screen.FillBox(roll, colour);
    for (int y = roll.top; y < roll.bottom; y += 2) {
      // Slants the marks, 4 to the right for each row down. It counts from the top of the screen,
      // so it suits a tray that starts at row 0.
      const int x = roll.left + 3 + 4 * y;
      // White marks would not show on a white roll.
      screen.Line({x, y}, {x + 2, y}, colour == Colour::White ? Colour::Blue : Colour::White);
    }
    screen.Line({roll.left, roll.bottom + 1}, {roll.right, roll.bottom + 1}, Colour::DarkGrey);
    roll = roll + Point{kRollWidth, 0};
  }
}

}  // namespace

void DrawTable(Services& services, Colour rim, const Picture& felt) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  screen.ResetPalette(
      {{rim, Shade::Maroon}, {Colour::LightCyan, Shade::Skin}, {kFelt, Shade::Felt}});
  screen.Clear();
  for (const Point centre : kEndCentres) {
    // From the largest circle to the smallest, as each covers the middle of the one before.
    screen.FillCircle(centre, kRimRadius, rim);
    screen.FillCircle(centre, kRailRadius, kRailInk.background);
    screen.Circle(centre, kSheenRadius, Colour::LightRed);
    screen.FillCircle(centre, kFeltRadius, kFelt);
    screen.Circle(centre, kFeltRadius, Colour::Black);
  }
  // The round ends reach far into each other: the right one's rim starts at x 262, over the left
  // one's felt. The boxes cover that, so they must come after both ends.
  screen.FillBox(kMiddleFelt, kFelt);
  screen.FillBox(kMiddleEdge, Colour::Black);
  screen.FillBox(kMiddleRail, kRailInk.background);
  screen.FillBox(kMiddleRim, rim);
  // After the rail, which would otherwise paint over it.
  screen.FillBox(kMiddleSheen, Colour::LightRed);
  screen.DrawSprite(felt, {0, 0});
  DrawDealersTray(screen);
  // Comes last, since whatever is on the screen now counts as bare table from here on.
  screen.CopyPage(Page::Front, Page::Back);
}

void DrawTable(Services& services, Colour rim) { DrawTable(services, rim, LoadFelt(services)); }

Picture LoadFelt(const Services& services) { return services.LoadImage("felt"); }

void ClearToFelt(Screen& screen, Rect area) {
  screen.BufferToScreen(raster::CutOut(screen.page(Page::Back), area), area.topLeft());
}

Picture LiftFromFelt(Screen& screen, Rect area) {
  // Read before the area is cleared, and then compared with the bare table pixel by pixel. What
  // looks the same turns into kFelt and is transparent, so print on the felt does not travel
  // along. A pixel of the lifted thing that matches the felt beneath it becomes transparent too.
  Picture lifted = screen.ScreenToBuffer(area);
  ClearToFelt(screen, area);
  const Picture felt = screen.ScreenToBuffer(area);
  std::ranges::transform(lifted.pixels(), felt.pixels(), lifted.pixels().begin(),
                         [](Colour seen, Colour bare) { return seen == bare ? kFelt : seen; });
  lifted.transparent = kFelt;
  return lifted;
}

Picture LoadDealerButton(const Services& services) { return services.LoadImage("button"); }

}  // namespace krav
