// The elevator: its doors and floor indicator in the lobby, and the ride.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

// Turns the lobby's picture, which shows the cabin open in the casino, into that of a floor.
void DecorateLobby(Screen& screen, Floor floor);

Next ElevatorRide(Hub& hub);

}  // namespace krav::casino
