// The places of the hotel. 0 to 12 form a ring on the casino floor; the rest lie behind its doors
// and on the upper floors.
#pragma once

namespace krav {

enum class Location {
  Entrance = 0,
  FrontDesk = 1,
  VideoPoker = 2,
  Elevators = 3,
  PokerRoom = 4,
  Blackjack = 5,
  SatelliteDesk = 6,
  TournamentArea = 7,
  Registration = 8,
  MillionDollars = 9,
  ShopDoor = 10,
  TravelAndPawnDoors = 11,
  ShowDoor = 12,
  TravelDesk = 90,
  Shop = 91,
  PawnShop = 92,
  Hallway = 93,
  Room = 94,
  ShowLounge = 95,
  Restaurant = 96,
  Buffet = 97,
  MaidHallway = 98,
  WritersPlace = 99,
};

}  // namespace krav
