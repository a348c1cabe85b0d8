#include "attractions/daytrip/boat.h"

#include "common/effects/effects.h"
#include "common/scenes/scene.h"

namespace krav::daytrip {
namespace {

constexpr Rect kMooring = {98, 50, 214, 63};
constexpr Rect kLane = {23, kMooring.top, 293, kMooring.bottom};

// DelayLoop counts for one pixel. The boat slows down once all of it is in view.
constexpr int kComingInPace = 200;
constexpr int kCruisingPace = 275;

}  // namespace

Picture CutOutBoat(Screen& screen) {
  Picture boat = screen.ScreenToBuffer(kMooring);
  screen.FillBox(kMooring, Colour::Blue);
  return boat;
}

void SailPast(Services& services, const Picture& boat) {
  PlayMotorBoatSound(services);
  for (int x = kLane.left - kMooring.width(); x <= kLane.right; ++x) {
    const KeptArea water(services.screen, kLane);
    DrawWithin(services.screen, kLane, boat, {x, kLane.top});
    services.clock.DelayLoop(x < kLane.left ? kComingInPace : kCruisingPace);
  }
  services.sound.EndSoundLoop();
  services.sound.WaitSoundEnd();
}

}  // namespace krav::daytrip
