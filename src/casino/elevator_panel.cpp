/*
 * Draws the elevator's button panel over the cabin and waits for a floor to be chosen. Button
 * positions and click zones are both worked out from the floor number, so drawing and clicking
 * follow the same two-column order. A click on the pocket opens the inventory and then returns to
 * the wait; only a floor button ends it.
 */
#include "casino/elevator_panel.h"

#include <optional>
#include <string>

namespace krav::casino {
namespace {

constexpr Rect kPanel = {99, -1, 169, 200};
constexpr Rect kPocketZone = {135, 110, 143, 117};
constexpr int kRadius = 10;
constexpr int kRowPitch = 18;
constexpr int kLitTicks = 4;

// Two columns, with the top floor at the upper left and the casino at the lower right.
constexpr bool IsInLeftColumn(Floor floor) { return floor % 2 == 1; }
// The top floor and the one below it share row 0, and each further pair is one row down.
constexpr int RowOf(Floor floor) { return (kTopFloor - floor) / 2; }

constexpr Point CentreOf(Floor floor) {
  return {IsInLeftColumn(floor) ? 120 : 150, kRowPitch / 2 + kRowPitch * RowOf(floor)};
}

constexpr Rect ZoneOf(Floor floor) {
  const int row = RowOf(floor);
  // Zones are in click coordinates, where x is about twice the drawn x: the button centred on 120
  // answers from 218 to 262. The first row starts at 1, and the lowest buttons reach down to 199.
  const int top = row == 0 ? 1 : kRowPitch * row;
  const int bottom = floor <= kMezzanine ? 199 : kRowPitch * (row + 1);
  return IsInLeftColumn(floor) ? Rect{218, top, 262, bottom} : Rect{279, top, 324, bottom};
}

void DrawFloorButton(Screen& screen, Floor floor, Ink ink) {
  const Point centre = CentreOf(floor);
  screen.FillCircle(centre, kRadius, ink.background);
  const std::string label = FloorLabel(floor);
  // Shifts the text left and up from the centre by about half its size.
  screen.TextAtPixel(label, centre - Point{label.size() == 1 ? 3 : 7, 3}, ink);
  screen.Circle(centre, kRadius, Colour::Black);
}

void DrawPanel(Screen& screen) {
  screen.FramedBox(kPanel, Colour::LightGrey, Colour::Black);
  for (const int x : {kPanel.left + 1, kPanel.right - 2}) {
    screen.Line({x, kPanel.top}, {x, kPanel.bottom}, Colour::Yellow);
    screen.Line({x + 1, kPanel.top}, {x + 1, kPanel.bottom}, Colour::Brown);
  }
  for (Floor floor = kTopFloor; floor >= kCasinoFloor; --floor) {
    // Brown to the right and yellow to the left leave a thin rim once the smaller button is drawn
    // on top.
    screen.FillCircle(CentreOf(floor) + Point{1, 0}, kRadius + 1, Colour::Brown);
    screen.FillCircle(CentreOf(floor) - Point{1, 0}, kRadius + 1, Colour::Yellow);
    DrawFloorButton(screen, floor, {Colour::White, Colour::DarkGrey});
  }
}

std::optional<Floor> FloorAt(SceneClick click) {
  // Zones in one column share an edge, such as 36 between the second and third rows. Scanning from
  // the casino up gives such a click to the lower floor.
  for (Floor floor = kCasinoFloor; floor <= kTopFloor; ++floor) {
    if (click.hits(ZoneOf(floor))) return floor;
  }
  return std::nullopt;
}

}  // namespace

Floor ElevatorPanel(Hub& hub) {
  Services& services = hub.services;
  // Made before the panel is drawn, while the screen still shows the cabin.
  const KeptArea cabin(services.screen);
  DrawPanel(services.screen);
  while (true) {
    services.input.ForgetPresses();
    const SceneClick click(services.state, services.input.WaitLeftPress());
    if (const std::optional<Floor> floor = FloorAt(click)) {
      DrawFloorButton(services.screen, *floor, {Colour::DarkGrey, Colour::White});
      hub.Pause(kLitTicks);
      return *floor;
    }
    if (click.hits(kPocketZone)) {
      const KeptArea panel(services.screen);
      hub.ShowInventory();
    }
  }
}

}  // namespace krav::casino
