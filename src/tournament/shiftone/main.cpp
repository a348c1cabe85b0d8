// Too many chips lie on the human's table, so the richest opponent is moved to another.
#include "common/tournament/interlude.h"

namespace krav::shiftone {
namespace {

void Run(Services& services) {
  services.ProgramStartup();
  const TournamentState event = LoadTournamentState(services);
  const Seat mover = RichestOpponent(event);
  SaveTournamentState(services, AfterShifting(event, mover));

  ShowDrawForMove(services, event.dealerName, DealHighCardTo(mover, event, services.chance));
  services.HandOver("grandtbl");
}

}  // namespace
}  // namespace krav::shiftone

extern "C" void KravMain(krav::Services& services) { krav::shiftone::Run(services); }
