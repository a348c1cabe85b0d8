/*
 * Runs the three scenes in order, with the music faded after the first, and gives them a shared
 * pause and skip test.
 */
#include "game/flight/night_flight.h"

#include "common/effects/music.h"

namespace krav::game {

void NightFlight(Services& services) {
  FlyOverDesert(services);
  FadeOutMusic(services);
  SitInCabin(services);
  Land(services);
}

bool WatchFrame(Services& services, Duration pace) {
  services.clock.Pause(pace);
  const std::optional<Gesture> gesture = services.input.Poll();
  // A right press does not count as a skip.
  return !gesture || gesture->right;
}

}  // namespace krav::game
