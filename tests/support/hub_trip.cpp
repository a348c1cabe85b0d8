/*
 * Reaches a place by first going to the one before it, so GoTo calls itself until it is back on
 * the ring of locations that the arrow keys go around. Doors, lift rides and walks off the edge of
 * the picture lead on from there. The location is read from the game along the way, but Elevators
 * is one location for all floors, so upstairs_ remembers whether a ride down is due. A GoTo that
 * has moved ends by checking where it arrived.
 */
#include "support/hub_trip.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace krav {
namespace {

using enum Location;

constexpr int kRingSize = 13;
constexpr int kTopFloor = 21;
// Below the picture, where there is nothing to click.
constexpr int kBareY = 190;
constexpr Point kCallButton = {136, 106};

struct Door {
  Location behind;
  Hotspot hotspot;
};

constexpr Door kDoors[] = {
    {Shop, {ShopDoor, {67, 100}}},
    {TravelDesk, {TravelAndPawnDoors, {54, 100}}},
    {PawnShop, {TravelAndPawnDoors, {198, 100}}},
    {ShowLounge, {ShowDoor, {157, 100}}},
    {Room, {Hallway, {104, 100}}},
};

const Door* DoorTo(Location place) {
  const Door* door = std::ranges::find(kDoors, place, &Door::behind);
  return door == std::end(kDoors) ? nullptr : door;
}

bool IsRingLocation(Location place) { return place <= ShowDoor; }

}  // namespace

void HubTrip::GoTo(Location place) {
  // Being at Elevators is not enough, since that may be the lobby of an upper floor, from which
  // the trip must still ride down.
  if (location() == place && place != Elevators) return;
  if (const Door* door = DoorTo(place)) {
    Use(door->hotspot);
  } else if (place == WritersPlace) {
    GoTo(Restaurant);
    WalkOff(Side::Right);
  } else if (place == Restaurant || place == Buffet) {
    GoTo(Elevators);
    Ride(place == Buffet ? 1 : kTopFloor);
    WalkOff(place == Buffet ? Side::Left : Side::Right);
  } else if (place == Hallway || place == MaidHallway) {
    FindHallway(place);
  } else {
    ReturnToRing();
    GoAroundRing(place);
  }
  Expect(place);
}

void HubTrip::Use(Hotspot hotspot) {
  GoTo(hotspot.location);
  game_.Click(hotspot.at);
}

void HubTrip::DismissSummary() {
  if (!game_.saw("Cash out : ")) throw std::runtime_error("No result is being shown");
  game_.Click({0, 0});
}

void HubTrip::WalkOff(Side edge) {
  const Location from = location();
  const Point beyond = {edge == Side::Left ? 0 : 319, kBareY};
  game_.Click(beyond);
  // In a room, a figure at the right end must step back before it can leave.
  if (location() == from && edge == Side::Right && !IsRingLocation(from)) {
    game_.Click({160, kBareY});
    game_.Click(beyond);
  }
}

void HubTrip::Ride(int floor) {
  Expect(Elevators);
  game_.Click(kCallButton);
  // Odd floors are in the left column and even ones in the right, two to a row from the top: 21
  // and 20 at y 9, down to 1 and 0 at y 189.
  game_.Click({floor % 2 == 1 ? 120 : 150, 9 + 18 * ((kTopFloor - floor) / 2)});
  upstairs_ = floor != 0;
}

void HubTrip::OpenInventory() {
  const auto& happenings = game_.happenings();
  const auto figure = std::find_if(happenings.rbegin(), happenings.rend(), [](const Happening& it) {
    return it.kind == Happening::Kind::Picture && (it.name == "male" || it.name == "female");
  });
  if (figure == happenings.rend()) throw std::runtime_error("The figure has not been drawn");
  const bool facesRight = figure->record >= 7;
  game_.Click(figure->at + Point{facesRight ? 20 : 10, 34});
}

void HubTrip::Expect(Location place) {
  if (location() == place) return;
  throw std::runtime_error("At location " + std::to_string(static_cast<int>(location())) +
                           " instead of " + std::to_string(static_cast<int>(place)));
}

void HubTrip::ReturnToRing() {
  // Two walks are the longest way back, as from WritersPlace through Restaurant to the lift.
  for (int steps = 0; steps < 2 && !IsRingLocation(location()); ++steps) {
    WalkOff(location() == PawnShop || location() == Buffet ? Side::Right : Side::Left);
    // The trip may have begun upstairs, where no Ride has set this.
    if (location() == Elevators) upstairs_ = true;
  }
  if (upstairs_) Ride(0);
}

void HubTrip::GoAroundRing(Location place) {
  // Adding the ring size keeps the remainder from going negative: from 11 to 2 is 4 steps right,
  // while from 2 to 11 is 9 ahead and so 4 steps left.
  const int ahead =
      (static_cast<int>(place) - static_cast<int>(location()) + kRingSize) % kRingSize;
  const bool forwards = ahead <= kRingSize / 2;
  for (int steps = forwards ? ahead : kRingSize - ahead; steps > 0; --steps) {
    game_.Press(forwards ? "right" : "left");
  }
}

// The housekeeper may be in the way on the player's floor, but moves on with every ride down.
void HubTrip::FindHallway(Location hallway) {
  constexpr int kTries = 5;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    GoTo(Elevators);
    for (int floor = 10; floor < kTopFloor; ++floor) {
      Ride(floor);
      WalkOff(Side::Right);
      if (location() == hallway) return;
      // This is the other hallway, so walk back to the lift before the next floor.
      if (location() != Elevators) WalkOff(Side::Left);
    }
  }
}

}  // namespace krav
