// The hotel's guest rooms. A room's number is its floor's name and its door, as in 1415.
#pragma once

namespace krav {

constexpr int kLowestGuestFloor = 10;
constexpr int kHighestGuestFloor = 21;
// No floor has this name.
constexpr int kUnluckyFloor = 13;
constexpr int kDoorsOnAFloor = 20;

constexpr int RoomNumber(int floorName, int door) { return 100 * floorName + door; }
constexpr int FloorNameOf(int roomNumber) { return roomNumber / 100; }
constexpr int DoorOf(int roomNumber) { return roomNumber % 100; }

constexpr bool IsGuestRoom(int roomNumber) {
  const int floorName = FloorNameOf(roomNumber);
  const int door = DoorOf(roomNumber);
  return floorName >= kLowestGuestFloor && floorName <= kHighestGuestFloor &&
         floorName != kUnluckyFloor && door >= 1 && door <= kDoorsOnAFloor;
}

}  // namespace krav
