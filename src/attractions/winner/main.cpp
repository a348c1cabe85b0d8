// The ending of a trip that has made a large bankroll.
#include "common/effects/effects.h"
#include "common/saves/trip.h"
#include "common/scenes/departure.h"
#include "common/speech/balloon.h"
#include "common/table/cash.h"
#include "common/text/layout.h"

namespace krav::winner {
namespace {

// Limits the point at which a bundle is drawn; the sprite itself may reach beyond it.
constexpr Rect kBundleCorners = {10, 50, 459, 249};

void CountTheMoney(Services& services) {
  const Picture bundle = services.LoadImage("cash");
  // The division is done in floating point so that RoundHalfEven sees the fraction: 2.5 bundles
  // become 2, and 3.5 become 4. Half a bundle or less shows none.
  const std::int64_t bundles =
      RoundHalfEven(static_cast<double>(services.state.bankroll) / kBundleOfNotes);
  // Each bundle takes a tick and a sound, so a larger bankroll takes longer to count.
  for (std::int64_t count = 0; count < bundles; ++count) {
    services.clock.PauseTicks(1);
    services.screen.DrawSprite(bundle, services.chance.PointIn(kBundleCorners));
    PlayCashSound(services);
  }
}

void Congratulate(Services& services) {
  DrawEndingBackdrop(services, "sunburst");
  // The music starts first, so that it accompanies the counting and both balloons.
  services.sound.StartMusic("winner.xmi");
  CountTheMoney(services);
  EndingSpeechBalloon(services, {kHost,
                                 {"Congratulations", "You have accumulated", "a bankroll in excess",
                                  "     of $2OO,OOO    "},
                                 4});
  EndingSpeechBalloon(
      services,
      {kHost, {"  Please come back to ", "the Sandcrest on your ", "next trip to Las Vegas"}, 4});
}

void Settle(Services& services) {
  // Ending the trip and storing its bankroll belong in one group, since the saved files must agree
  // on both.
  services.files.Together([&] {
    EndTrip(services.files);
    WriteSavedBankroll(services.files, services.state.bankroll);
  });
}

void Run(Services& services) {
  services.ProgramStartup();
  EndTripInStyle(
      services, [&] { Congratulate(services); }, [&] { Settle(services); });
}

}  // namespace
}  // namespace krav::winner

extern "C" void KravMain(krav::Services& services) { krav::winner::Run(services); }
