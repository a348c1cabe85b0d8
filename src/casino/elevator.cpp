/*
 * Stages an elevator ride on the lobby's picture. The doors open from the seam, the figure steps
 * in, a floor is chosen on the panel, and the doors close before the lamps follow the car. The
 * hub's current floor changes during the travel, and going to the lobby again then decorates it
 * for the floor reached.
 */
#include "casino/elevator.h"

#include <string>

#include "casino/elevator_panel.h"

namespace krav::casino {
namespace {

constexpr Rect kDoorway = {54, 70, 118, 150};
constexpr int kSeam = kDoorway.centre().x;
constexpr Duration kDoorPace = std::chrono::milliseconds(25);
constexpr int kTicksPerFloor = 3;
constexpr int kInsideCabin = 65;

void PaintLamp(Screen& screen, Floor floor, Colour colour) {
  // The lamps are 3 pixels apart, so floor 4 has its lamp at x 66.
  screen.Paint({54 + 3 * floor, 64}, colour, Colour::Black);
}

void ShowFloorIndicator(Screen& screen, Floor floor) {
  PaintLamp(screen, floor, Colour::White);
  const std::string label = FloorLabel(floor);
  // A label of two characters starts 3 pixels further left to stay centred.
  screen.TextAtPixel(label, {label.size() == 1 ? 132 : 129, 50}, {Colour::Yellow, Colour::Red});
}

void OpenDoors(Hub& hub) {
  Screen& screen = hub.services.screen;
  const Picture lobby = hub.pictures.Load(PictureRecord(Location::Elevators));
  // Each step shows a wider strip of the lobby picture, which has the cabin open. With the seam at
  // 86 the last strip runs from 55 to 117, one column inside the doorway.
  for (int step = 1; kSeam - step > kDoorway.left; ++step) {
    const Rect opening = {kSeam - step, kDoorway.top, kSeam + step, kDoorway.bottom};
    DrawWithin(screen, opening, lobby, kSceneCorner);
    hub.services.clock.Pause(kDoorPace);
  }
}

// The figure steps to the back of the cabin, and shows in the mirror behind the handrail.
void StandInCabin(Screen& screen, Figure& figure) {
  constexpr Rect kMirror = {100, 75, 116, 137};
  constexpr Rect kHandrail = {100, 113, 116, 115};

  figure.Vanish();
  // The order gives depth: reflection, then handrail across it, then the figure in front of both.
  DrawWithin(screen, kMirror, figure.profile(), {figure.x() + 35, 72});
  screen.FillBox(kHandrail, Colour::Yellow);
  screen.DrawSprite(figure.profile(), {figure.x(), 79});
}

void CloseDoors(Services& services, const Picture& shutDoors) {
  const auto [left, top, right, bottom] = kDoorway;
  // Both strips grow from the sides until they meet at the seam, covering the figure with the
  // saved picture of the doors.
  for (int step = 1; left + step <= kSeam; ++step) {
    DrawWithin(services.screen, {left, top, left + step, bottom}, shutDoors, {left, top});
    DrawWithin(services.screen, {right - step, top, right, bottom}, shutDoors, {left, top});
    services.clock.Pause(kDoorPace);
  }
}

void Travel(Hub& hub, Floor destination) {
  Screen& screen = hub.services.screen;
  // The car is slower to start downwards.
  if (destination < hub.currentFloor) hub.Pause(kTicksPerFloor);
  // Moves one floor at a time in either direction. Choosing the current floor skips the loop.
  while (hub.currentFloor != destination) {
    PaintLamp(screen, hub.currentFloor, Colour::LightGrey);
    hub.currentFloor += destination > hub.currentFloor ? 1 : -1;
    PaintLamp(screen, hub.currentFloor, Colour::White);
    hub.Pause(kTicksPerFloor);
  }
}

}  // namespace

void DecorateLobby(Screen& screen, Floor floor) {
  constexpr Rect kShutDoors = {152, 69, 217, 150};
  constexpr Rect kBareWall = {225, 16, 292, 47};

  screen.CopyArea(kShutDoors, {53, 69});
  ShowFloorIndicator(screen, floor);
  if (floor == kCasinoFloor) return;
  // Two copies of the 32-row piece of wall, at 82 and 52, overlap slightly and together cover rows
  // 52 to 113.
  screen.CopyArea(kBareWall, {225, 82});
  screen.CopyArea(kBareWall, {225, 52});
}

Next ElevatorRide(Hub& hub) {
  // Must be taken while the doors are still shut, since CloseDoors draws from it.
  const Picture shutDoors = hub.services.screen.ScreenToBuffer(kDoorway);
  OpenDoors(hub);
  hub.WalkToCounter(kInsideCabin);
  StandInCabin(hub.services.screen, hub.figure);
  const Floor destination = ElevatorPanel(hub);
  CloseDoors(hub.services, shutDoors);
  Travel(hub, destination);
  return hub.GoTo({Location::Elevators, Spot::Doorway, Side::Right});
}

}  // namespace krav::casino
