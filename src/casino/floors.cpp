/*
 * Turns elevator stops into the names guests see and room numbers back into stops, and draws
 * random rooms and floors.
 */
#include "casino/floors.h"

#include "common/saves/room_numbers.h"
#include "common/text/money_text.h"

namespace krav::casino {

std::string FloorLabel(Floor floor) {
  if (floor == kCasinoFloor) return "L";
  if (floor == kMezzanine) return "M";
  if (floor == kTopFloor) return "SR";
  return NumberText(floor < kUnluckyFloor ? floor : floor + 1);
}

std::optional<Floor> RoomFloor(int roomNumber) {
  if (roomNumber == 0) return std::nullopt;
  const int name = FloorNameOf(roomNumber);
  // Undoes the shift in FloorLabel: a room on the floor named 14 is at stop 13.
  return name < kUnluckyFloor ? name : name - 1;
}

int DrawRoomNumber(Chance& chance) {
  const int name = chance.RandomInt(kLowestGuestFloor, kHighestGuestFloor);
  // A draw of 13 moves up to 14, so no room number names the missing floor.
  return RoomNumber(name == kUnluckyFloor ? name + 1 : name, chance.RandomInt(1, kDoorsOnAFloor));
}

Floor DrawMaidFloor(Chance& chance) { return chance.RandomInt(10, 19); }

}  // namespace krav::casino
