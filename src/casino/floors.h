// The hotel's floors and room numbers. A floor is a stop of the elevator, counted from the casino
// level. No floor is called 13, so from there up a floor's name is one more than its count.
#pragma once

#include <optional>
#include <string>

#include "services/chance.h"

namespace krav::casino {

using Floor = int;

constexpr Floor kCasinoFloor = 0;
constexpr Floor kMezzanine = 1;
constexpr Floor kTopFloor = 21;

std::string FloorLabel(Floor floor);
// None before check-in.
std::optional<Floor> RoomFloor(int roomNumber);

int DrawRoomNumber(Chance& chance);
Floor DrawMaidFloor(Chance& chance);

}  // namespace krav::casino
