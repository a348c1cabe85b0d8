// The games: their menus of stakes, and the desks that let the player in or turn them away.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

Next VideoPoker(Hub& hub);
Next SlotMachine(Hub& hub);
Next BlackjackTables(Hub& hub);
Next MainPokerRoom(Hub& hub);
Next SideGames(Hub& hub);
Next SatelliteDesk(Hub& hub);
Next ChampionshipDesk(Hub& hub);

}  // namespace krav::casino
