// A stand-in for the arrival: a look at the terminal, and on to the hotel with the trip's cash.
#include "common/effects/wipes.h"
#include "common/saves/trip.h"
#include "common/scenes/scene.h"
#include "services/services.h"

namespace krav::airport {
namespace {

constexpr Duration kLookAround = std::chrono::seconds(3);

void Run(Services& services) {
  services.ProgramStartup();
  if (!ReadSavedBankroll(services.files)) services.state.bankroll = kStartingCash;
  services.state.location = Location::Entrance;

  ShowAirport(services);
  services.input.ForgetPresses();
  services.input.PauseOrInput(kLookAround);
  ClosingBoxWipe(services);
  services.HandOver("casino");
}

}  // namespace
}  // namespace krav::airport

extern "C" void KravMain(krav::Services& services) { krav::airport::Run(services); }
