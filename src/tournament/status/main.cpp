// The championship's information desk. It is also where the event begins, and where a player who is
// out is paid.
#include "common/dialogs/page_buttons.h"
#include "common/saves/game_result.h"
#include "common/saves/player_files.h"
#include "common/saves/trip.h"
#include "common/table/felt.h"
#include "common/tournament/re_entry.h"
#include "tournament/status/pages.h"
#include "tournament/status/standing.h"

namespace krav::status {
namespace {

constexpr std::array kPages = {DrawStandingPage, DrawLevelPage, DrawPayoutPage, DrawRulesPage};

void ShowPages(Services& services, const TournamentState& event) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  screen.SetPalette({{kFelt, Shade::Felt}, {kTournamentRim, Shade::Maroon}});
  const PageButtons buttons = {.leaveLabel = event.humanIsOut() ? "Quit" : "Play"};
  for (std::optional<int> page = 0; page;
       page = TurnPage(services, buttons, *page, kPages.size())) {
    kPages[*page](screen, event);
  }
}

// The buy-in is taken only now. The bankroll is saved in the same step that ends the event, so the
// prize can be neither lost nor paid again.
void PayForPlace(Services& services, int place) {
  const GameResult result = {.buyIn = kChampionshipBuyIn,
                             .cashOut = PrizeForPlace(place),
                             .gameCode = GameCode::Championship};
  services.state.AddToBankroll(result.won());
  Files& files = services.files;
  files.Together([&] {
    WriteGameResult(files, result);
    WriteSavedBankroll(files, services.state.bankroll);
    DeletePlayerFile(files, kTournamentStateFile);
  });
}

void Run(Services& services) {
  services.ProgramStartup();
  const TournamentState event =
      HasPlayerFile(services.files, kTournamentStateFile)
          ? LoadTournamentState(services)
          : CreateTournamentState(services.state.stakeUnit, services.chance);
  ShowPages(services, event);

  if (event.humanIsOut()) {
    PayForPlace(services, FinishingPlace(event));
    services.state.location = Location::TournamentArea;
    services.HandOver("casino");
  }
  SaveTournamentState(services, event);
  services.state.location = kResumeAtMenu;
  services.HandOver("grandtbl");
}

}  // namespace
}  // namespace krav::status

extern "C" void KravMain(krav::Services& services) { krav::status::Run(services); }
