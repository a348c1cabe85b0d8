// The human draws the high card and moves to another table.
#include "common/effects/wipes.h"
#include "common/tournament/interlude.h"

namespace krav::reseat {
namespace {

void Run(Services& services) {
  services.ProgramStartup();
  const TournamentState before = LoadTournamentState(services);
  const TournamentState after = AfterReseating(before, services.chance);
  SaveTournamentState(services, after);

  ShowDrawForMove(services, before.dealerName, DealHighCardTo(kHumanSeat, before, services.chance));
  ShowNewSeat(services, after.tableNumber);
  ClosingBoxWipe(services);
  services.HandOver("grandtbl");
}

}  // namespace
}  // namespace krav::reseat

extern "C" void KravMain(krav::Services& services) { krav::reseat::Run(services); }
