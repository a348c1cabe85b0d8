/*
 * Adjusts a location's picture to the state of the trip and supplies whatever must be drawn over
 * the figure. DrawDecoration paints straight onto the screen, and for two locations it also sets a
 * flag in the hub for something lying on the floor. ForegroundOf returns a function instead, to be
 * called after the figure has been drawn. Some of those functions copy pixels from the screen when
 * they are made, so the scene must be complete by then and the figure not yet in it.
 */
#include "casino/decoration.h"

#include <string>

#include "casino/books.h"
#include "casino/elevator.h"
#include "common/saves/room_numbers.h"
#include "common/scenes/clock_hands.h"
#include "common/text/money_text.h"

namespace krav::casino {
namespace {

constexpr Ink kDoorPlate = {Colour::Yellow, Colour::Brown};
// The next door along is two rooms on.
constexpr int kNextDoor = 2;

void DropBusinessCard(Hub& hub) {
  // Three times in four nothing is drawn and the flag stays as it was.
  if (!hub.services.chance.OneIn(4)) return;
  hub.services.screen.Line({124, 145}, {128, 145}, Colour::Yellow);
  hub.cardOnFloor = true;
}

void DropChips(Hub& hub) {
  // The picture already contains the chips, so they are painted over unless the flag is set. A
  // flag set earlier keeps them in view whatever this draw gives.
  if (hub.DrawShareOfBankroll(1'000) == 0) hub.chipsOnFloor = true;
  if (!hub.chipsOnFloor) hub.services.screen.FillBox({57, 140, 69, 142}, Colour::LightGrey);
}

void PutOutOneLight(Services& services) {
  constexpr Point kLights[] = {{178, 78}, {178, 64}};
  // Fills the chosen light with dark grey as far as its black outline.
  services.screen.Paint(services.chance.Pick(kLights), Colour::DarkGrey, Colour::Black);
}

void SetWorldClocks(Services& services) {
  struct WallClock {
    Point centre;
    int hoursAhead;
  };
  constexpr WallClock kClocks[] = {{{36, 20}, 0}, {{36, 39}, 3}, {{36, 58}, 7}, {{36, 79}, 17}};
  for (const WallClock& clock : kClocks) {
    // The time is read afresh for each clock, so the offsets do not add up. Hours are not wrapped
    // here: at 10 o'clock the last clock is given hour 27.
    TimeOfDay time = services.clock.timeOfDay();
    time.hour += clock.hoursAhead;
    DrawClockHands(services.screen, clock.centre, {"c0 u3", "c8 u4"}, time);
  }
}

void HideSoldBooks(Screen& screen, const AdventureState& adventure) {
  for (int book = 0; book < kShopBooks; ++book) {
    // A set flag means that the trip has the book, so its place on the shop's shelf is covered.
    // The room uses the opposite test.
    if (adventure.bookFlags[book]) screen.FillBox(kBooks[book].inShop.cover, Colour::DarkGrey);
  }
}

void HideWhatIsNotOwned(Screen& screen, const AdventureState& adventure) {
  if (!adventure.magazineFound) screen.FillBox({247, 109, 270, 115}, Colour::White);
  for (int book = 0; book < kShopBooks; ++book) {
    if (!adventure.bookFlags[book]) screen.FillBox(kBooks[book].inRoom.cover, Colour::Cyan);
  }
}

void NumberDoors(Screen& screen, int roomNumber) {
  screen.TextAtPixel(NumberText(roomNumber), {90, 90}, kDoorPlate);
  screen.TextAtPixel(NumberText(roomNumber + kNextDoor), {169, 90}, kDoorPlate);
}

void NumberMaidsDoor(Screen& screen, Floor floor, int roomNumber) {
  const int door = DoorOf(roomNumber) + kNextDoor;
  // The door's two digits are written separately to keep a leading zero: door 7 becomes 9 and is
  // shown as 09 after the floor label.
  const std::string number = FloorLabel(floor) + NumberText(door / 10) + NumberText(door % 10);
  screen.TextAtPixel(number, {166, 91}, kDoorPlate);
}

void DrawPost(Screen& screen) {
  screen.FillBox({168, 84, 172, 154}, Colour::Black);
  screen.Line({170, 84}, {170, 154}, Colour::LightGrey);
}

void DrawRailing(Screen& screen) {
  screen.FillBox({215, 123, 295, 125}, Colour::LightGrey);
  screen.Line({215, 124}, {295, 124}, Colour::White);
  screen.FillBox({215, 126, 218, 158}, Colour::DarkGrey);
  screen.Box({216, 126, 217, 157}, Colour::LightGrey);
}

// Draws a piece of the picture again.
Figure::Foreground Cutout(Screen& screen, Rect area) {
  // The pixels are copied when Cutout is called, not when the returned function runs. Made after
  // the figure appeared, the piece would contain the figure.
  return [&screen, area, piece = screen.ScreenToBuffer(area)] {
    screen.BufferToScreen(piece, area.topLeft());
  };
}

Figure::Foreground LobsterTank(Screen& screen) {
  // Only the tank is copied. Its two legs are drawn as boxes, so the figure stays visible in the
  // gap between them.
  return [&screen, drawTank = Cutout(screen, {218, 116, 290, 148})] {
    drawTank();
    screen.FillBox({227, 149, 229, 155}, Colour::Brown);
    screen.FillBox({279, 149, 281, 155}, Colour::Brown);
  };
}

}  // namespace

void DrawDecoration(Hub& hub) {
  Screen& screen = hub.services.screen;
  switch (hub.location()) {
    case Location::VideoPoker:
      return DropBusinessCard(hub);
    case Location::Elevators:
      return DecorateLobby(screen, hub.currentFloor);
    case Location::ShopDoor:
      return PutOutOneLight(hub.services);
    case Location::TravelDesk:
      return SetWorldClocks(hub.services);
    case Location::Shop:
      return HideSoldBooks(screen, hub.adventure);
    case Location::PawnShop:
      // The box blacks out part of the window unless the watch has been pawned.
      if (!hub.lifetime.watchPawned) screen.FillBox({96, 129, 112, 137}, Colour::Black);
      return;
    case Location::Hallway:
      return NumberDoors(screen, hub.adventure.roomNumber);
    case Location::Room:
      return HideWhatIsNotOwned(screen, hub.adventure);
    case Location::Buffet:
      return DropChips(hub);
    case Location::MaidHallway:
      return NumberMaidsDoor(screen, hub.currentFloor, hub.adventure.roomNumber);
    default:
      return;
  }
}

Figure::Foreground ForegroundOf(const Hub& hub) {
  Screen& screen = hub.services.screen;
  switch (hub.location()) {
    case Location::ShopDoor:
      return [&screen] { DrawPost(screen); };
    case Location::Buffet:
      return [&screen] { DrawRailing(screen); };
    case Location::MaidHallway:
      return Cutout(screen, {140, 127, 217, 162});
    case Location::Restaurant:
      return LobsterTank(screen);
    default:
      // An empty function lets the caller run the result without checking for one.
      return [] {};
  }
}

}  // namespace krav::casino
