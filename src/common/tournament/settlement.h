// The end of a tournament for a player who goes back into the casino.
#pragma once

#include "common/saves/game_result.h"
#include "services/services.h"

namespace krav {

// The buy-in is taken only now. The bankroll is saved in the same step that deletes the player's
// `stateFile`, so a prize can be neither lost nor paid again.
void SettleTournament(Services& services, GameResult result, std::string_view stateFile);

}  // namespace krav
