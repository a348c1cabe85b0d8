/*
 * Pays the result into the bankroll in memory first, so that the figure written to disc already
 * includes it.
 */
#include "common/tournament/settlement.h"

#include "common/saves/player_files.h"
#include "common/saves/trip.h"

namespace krav {

void SettleTournament(Services& services, GameResult result, std::string_view stateFile) {
  services.state.AddToBankroll(result.won());
  result.player = services.state.playerNumber;
  Files& files = services.files;
  // The three file changes belong together: the result, the new bankroll and the end of the saved
  // tournament.
  files.Together([&] {
    WriteGameResult(files, result);
    WriteSavedBankroll(files, services.state.bankroll);
    DeletePlayerFile(files, stateFile);
  });
}

}  // namespace krav
