// The games: their menus of stakes, and the desks that let the player in or turn them away.
#pragma once

#include "casino/hub.h"
#include "common/table/cash.h"

namespace krav::casino {

// The least bankroll for which each has a stake to offer.
constexpr Money kLeastForBlackjack = 5;
constexpr Money kLeastForPokerRoom = Money{10} * kBuyInUnits;
constexpr Money kLeastForSideGames = Money{30} * kBuyInUnits;

Next VideoPoker(Hub& hub);
Next SlotMachine(Hub& hub);
Next BlackjackTables(Hub& hub);
Next MainPokerRoom(Hub& hub);
Next SideGames(Hub& hub);
Next SatelliteDesk(Hub& hub);
Next ChampionshipDesk(Hub& hub);

}  // namespace krav::casino
