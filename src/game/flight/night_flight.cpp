#include "game/flight/night_flight.h"

#include "common/effects/effects.h"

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
  return !gesture || gesture->right;
}

Point Anywhere(Chance& chance, Rect area) {
  return {chance.RandomInt(area.left, area.right), chance.RandomInt(area.top, area.bottom)};
}

}  // namespace krav::game
