// The ending of a trip that has won the world championship.
#include "common/effects/music.h"
#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "common/scenes/departure.h"
#include "common/tournament/levels.h"
#include "tournament/champ/celebration.h"

namespace krav::champ {
namespace {

// The buy-in was never taken.
constexpr Money kWinnings = PrizeForPlace(1) - kChampionshipBuyIn;

// The bankroll in memory is raised first, because that is the figure written to the saved one. The
// file changes are handed over as one group, so that the end of the trip and its winnings belong
// together.
void Settle(Services& services) {
  Files& files = services.files;
  services.state.AddToBankroll(kWinnings);
  files.Together([&] {
    EndTrip(files);
    WriteSavedBankroll(files, services.state.bankroll);
    WriteLifetimeFlags(files, {.championFlag = true, .watchPawned = false});
    AddToLifetimeTotals(files, GameCode::Championship, 1, kWinnings);
  });
}

void Run(Services& services) {
  services.ProgramStartup();
  const auto celebrate = [&] {
    // The cards are read into a local before the work file is deleted, so the celebration needs
    // nothing more from the files.
    const ChampionCards cards = ReadChampionCards(services.files);
    DeleteWorkFile(services.files);
    Celebrate(services, cards);
    // The music may have ended by itself during the wait for clicks.
    if (services.state.musicPlaying) FadeOutMusic(services);
  };
  EndTripInStyle(services, celebrate, [&] { Settle(services); });
}

}  // namespace
}  // namespace krav::champ

extern "C" void KravMain(krav::Services& services) { krav::champ::Run(services); }
