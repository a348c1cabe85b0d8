// The blinds have outgrown the smallest chip, which is raced off.
#include "tournament/colorup/race_scene.h"

namespace krav::colorup {
namespace {

void Run(Services& services) {
  services.ProgramStartup();
  const TournamentState before = LoadTournamentState(services);
  const ChipRace race = RunRace(before, services.chance);
  const TournamentState after = AfterRace(before, race);
  SaveTournamentState(services, after);

  ShowRace(services, before, race);
  services.HandOver(after.humanIsOut() ? "status" : "grandtbl");
}

}  // namespace
}  // namespace krav::colorup

extern "C" void KravMain(krav::Services& services) { krav::colorup::Run(services); }
