// The blinds have outgrown the smallest chip, which is raced off.
#include "tournament/colorup/race_scene.h"

extern "C" void KravMain(krav::Services& services) {
  using namespace krav;
  services.ProgramStartup();
  const TournamentState before = LoadTournamentState(services);
  const colorup::ChipRace race = colorup::RunRace(before, services.chance);
  const TournamentState after = colorup::AfterRace(before, race);
  SaveTournamentState(services, after);

  colorup::ShowRace(services, before, race);
  services.HandOver(after.humanIsOut() ? "status" : "grandtbl");
}
