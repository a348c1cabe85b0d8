/*
 * Answers where each edge of a location leads and which picture belongs to it. ExitOf tries three
 * sources in turn: the ring on the casino level, worked out from the order of Location; the
 * elevator lobby upstairs, which depends on the floor; and the table of exits for the places off
 * the ring. An edge found in none of them is closed.
 */
#include "casino/places.h"

#include <algorithm>

namespace krav::casino {
namespace {

using enum Location;

// The ring is the run of Location values from 0 to ShowDoor, so their order is the map. Moving a
// value or adding one in that run changes who is next to whom.
constexpr int kRingSize = static_cast<int>(ShowDoor) + 1;

struct Place {
  Location location;
  int record;
};

// Being listed here is also what makes a location part of the hotel for IsInHotel.
constexpr Place kPlaces[] = {
    {Entrance, 24},     {FrontDesk, 8},      {VideoPoker, 19},    {Elevators, 7},
    {PokerRoom, 14},    {Blackjack, 2},      {SatelliteDesk, 17}, {TournamentArea, 22},
    {Registration, 15}, {MillionDollars, 1}, {ShopDoor, 12},      {TravelAndPawnDoors, 20},
    {ShowDoor, 21},     {TravelDesk, 23},    {Shop, 9},           {PawnShop, 13},
    {Hallway, 10},      {Room, 16},          {ShowLounge, 3},     {Restaurant, 18},
    {Buffet, 6},        {MaidHallway, 11},   {WritersPlace, 25},
};

struct Exit {
  Location from;
  Side edge;
  Entry to;
};

// Off the ring, every edge that is not listed is closed.
constexpr Exit kExits[] = {
    {TravelDesk, Side::Left, FromLeft(TravelAndPawnDoors)},
    {Shop, Side::Left, FromLeft(ShopDoor)},
    {PawnShop, Side::Right, {TravelAndPawnDoors, Spot::Centre, Side::Right}},
    {Hallway, Side::Left, FromRight(Elevators)},
    {Room, Side::Left, {Hallway, Spot::Doorway, Side::Left}},
    {ShowLounge, Side::Left, {ShowDoor, Spot::Centre, Side::Right}},
    {Restaurant, Side::Left, FromRight(Elevators)},
    {Restaurant, Side::Right, FromLeft(WritersPlace)},
    {Buffet, Side::Right, FromLeft(Elevators)},
    {MaidHallway, Side::Left, FromRight(Elevators)},
    {WritersPlace, Side::Left, FromRight(Restaurant)},
};

const Place* Find(Location location) {
  // Gives the end of the table for a location that is not listed, so the result must be checked
  // before it is read.
  return std::ranges::find(kPlaces, location, &Place::location);
}

std::optional<Entry> ExitOfUpperLobby(Side edge, const Floors& floors) {
  const Floor floor = floors.currentFloor;
  if (edge == Side::Left) {
    if (floor == kMezzanine) return FromRight(Buffet);
    return std::nullopt;
  }
  // The maid's floor is tested first, so while she is on the guest's own floor the right edge
  // leads to her hallway and not to the room. An empty floor matches nothing.
  if (floor == floors.maidFloor) return FromLeft(MaidHallway);
  if (floor == floors.roomFloor) return FromLeft(Hallway);
  if (floor == kTopFloor) return FromLeft(Restaurant);
  return std::nullopt;
}

}  // namespace

bool IsInHotel(Location location) { return Find(location) != std::end(kPlaces); }

// The location must be one that IsInHotel accepts, since there is no record to read past the end
// of the table.
int PictureRecord(Location location) { return Find(location)->record; }

bool IsOnRing(Location location, Floor floor) {
  return location == Elevators ? floor == kCasinoFloor : location <= ShowDoor;
}

Entry RingNeighbour(Location location, Side edge) {
  const int index = static_cast<int>(location);
  if (edge == Side::Right) return FromLeft(Location{(index + 1) % kRingSize});
  // Adding kRingSize - 1 steps back by one without going below zero: from index 0 it gives
  // kRingSize - 1, which is ShowDoor.
  return FromRight(Location{(index + kRingSize - 1) % kRingSize});
}

std::optional<Entry> ExitOf(Location location, Side edge, const Floors& floors) {
  if (IsOnRing(location, floors.currentFloor)) return RingNeighbour(location, edge);
  if (location == Elevators) return ExitOfUpperLobby(edge, floors);
  for (const Exit& exit : kExits) {
    if (exit.from == location && exit.edge == edge) return exit.to;
  }
  return std::nullopt;
}

}  // namespace krav::casino
