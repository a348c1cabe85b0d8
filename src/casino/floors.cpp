#include "casino/floors.h"

#include "common/text/money_text.h"

namespace krav::casino {
namespace {

constexpr int kUnlucky = 13;
constexpr int kRoomsOnAFloor = 20;

}  // namespace

std::string FloorLabel(Floor floor) {
  if (floor == kCasinoFloor) return "L";
  if (floor == kMezzanine) return "M";
  if (floor == kTopFloor) return "SR";
  return NumberText(floor < kUnlucky ? floor : floor + 1);
}

std::optional<Floor> RoomFloor(int roomNumber) {
  if (roomNumber == 0) return std::nullopt;
  const int name = roomNumber / 100;
  return name < kUnlucky ? name : name - 1;
}

int DrawRoomNumber(Chance& chance) {
  const int name = chance.RandomInt(10, 21);
  return 100 * (name == kUnlucky ? name + 1 : name) + chance.RandomInt(1, kRoomsOnAFloor);
}

Floor DrawMaidFloor(Chance& chance) { return chance.RandomInt(10, 19); }

}  // namespace krav::casino
