#include "game/flight/night_flight.h"

namespace krav::game {
namespace {

constexpr int kFullVolume = 100;
constexpr int kFadeTicks = 9;

void EndTitleMusic(Services& services) {
  services.sound.FadeMusic(0, std::chrono::seconds(1));
  services.clock.PauseTicks(kFadeTicks);
  services.sound.StopMusic();
  services.sound.FadeMusic(kFullVolume, Duration::zero());
}

}  // namespace

void NightFlight(Services& services) {
  FlyOverDesert(services);
  EndTitleMusic(services);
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
