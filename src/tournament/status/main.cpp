// The championship's information desk. It is also where the event begins, and where a player who is
// out is paid.
#include "common/dialogs/page_buttons.h"
#include "common/saves/player_files.h"
#include "common/tournament/re_entry.h"
#include "common/tournament/settlement.h"
#include "tournament/status/pages.h"
#include "tournament/status/standing.h"

namespace krav::status {
namespace {

// Shows page 0 first and then whatever page TurnPage picks; an empty answer from it ends the loop
// and returns to Run.
void ShowPages(Services& services, const TournamentState& event) {
  const PageButtons buttons = {.leaveLabel = event.humanIsOut() ? "Quit" : "Play"};
  for (std::optional<int> page = 0; page; page = TurnPage(services, buttons, *page, kPageCount)) {
    DrawPage(services, event, *page);
  }
}

void Run(Services& services) {
  services.ProgramStartup();
  const TournamentState event =
      HasPlayerFile(services.files, kTournamentStateFile)
          ? LoadTournamentState(services)
          : CreateTournamentState(services.state.stakeUnit, services.chance);
  ShowPages(services, event);

  // The way out for a player who is out ends in HandOver, with no return after it. Run relies on
  // control not coming back from there: otherwise the lines below would save the event again and
  // move on to "grandtbl".
  if (event.humanIsOut()) {
    SettleTournament(services,
                     {.buyIn = kChampionshipBuyIn,
                      .cashOut = PrizeForPlace(FinishingPlace(event)),
                      .gameCode = GameCode::Championship},
                     kTournamentStateFile);
    services.state.location = Location::TournamentArea;
    services.HandOver("casino");
  }
  // A newly created event exists only in memory until this save, so it has to come before the
  // hand-over to the table.
  SaveTournamentState(services, event);
  services.state.location = kResumeAtMenu;
  services.HandOver("grandtbl");
}

}  // namespace
}  // namespace krav::status

extern "C" void KravMain(krav::Services& services) { krav::status::Run(services); }
