/*
 * Runs the evening in a fixed order and then hands over to the casino. Run owns the one Stage,
 * which Perform lends to the emcee and the acts in turn. A WalkedOut thrown by a moving curtain
 * unwinds Perform and skips the house lights, but the closing tune, the wipe and the hand-over
 * still follow.
 */
#include "attractions/revue/revue.h"

#include "attractions/revue/acts.h"
#include "attractions/revue/emcee.h"
#include "attractions/revue/stage.h"
#include "common/effects/music.h"
#include "common/effects/wipes.h"

namespace krav::revue {
namespace {

struct Tune {
  std::string_view file;
  Duration silence;  // takes its place when there is no music
};

constexpr Tune kOverture = {"revuein.xmi", std::chrono::seconds(2)};
constexpr Tune kPlayOut = {"revueend.xmi", Ticks(37)};

// To its end, or until the player has heard enough.
void SitThrough(Services& services, const Tune& tune) {
  // Without music a pause keeps the pace: two seconds for the overture, 37 ticks at the end.
  if (!services.sound.StartMusic(tune.file)) {
    services.clock.Pause(tune.silence);
  } else if (!HearMusicOut(services)) {
    services.sound.StopMusic();
  }
}

void Perform(Services& services, Stage& stage) {
  Emcee emcee(services, stage);
  emcee.Introduce({{"Ladies and Gentlemen", 5}, {"Wanda the Juggler", 5}});
  Juggler(services, stage);
  emcee.Introduce({{"Samba the Magician", 5}});
  Magician(services, stage);
  emcee.Introduce({{"Ladies and Gentlemen", 5}, {"Now for our finale", 6}});
  Dancers(services, stage);
  emcee.BidFarewell({{"Thank you for coming to our show", 7}, {"Have a good evening", 6}});
}

}  // namespace

void Run(Services& services) {
  services.ProgramStartup();
  Stage stage(services);

  stage.OpenHouse();
  SitThrough(services, kOverture);
  stage.HouseLightsDown();
  try {
    Perform(services, stage);
    stage.HouseLightsUp();
  } catch (const WalkedOut&) {
    // Esc may come while the spotlight is put out, which is a palette change, so the usual colours
    // are restored here.
    services.screen.ResetPalette();
  }
  SitThrough(services, kPlayOut);
  ClosingBoxWipe(services);

  services.state.location = Location::ShowDoor;
  services.HandOver("casino");
}

}  // namespace krav::revue
