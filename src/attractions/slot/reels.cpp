#include "attractions/slot/reels.h"

#include "common/effects/effects.h"
#include "services/raster.h"

namespace krav::slot {
namespace {

constexpr Point kWindows[kReels] = {{221, 185}, {290, 185}, {360, 185}};
constexpr Size kWindowSize = {59, 42};
constexpr int kPayLineRow = 21;
constexpr int kStripLength = kStopsOnStrip * kStopSpacing;

// DelayLoop counts that each reel adds to a step. A standing reel takes about as long as a moving
// one, so the others keep their speed.
constexpr int kMovingDelay = 250;
constexpr int kStandingDelays[kReels] = {250, 350, 0};

// The turn of the strip, counted from 1, in which each reel stops.
std::array<int, kReels> DrawStopTurns(Chance& chance) {
  const int first = chance.RandomInt(2, 3);
  const int second = first + chance.RandomInt(1, 2);
  return {first, second, second + chance.RandomInt(1, 3)};
}

Stops DrawTargets(Chance& chance) {
  Stops targets;
  for (int reel = 0; reel < kReels; ++reel) {
    targets[reel] = StripStop(reel, chance.Below(kVirtualStops));
  }
  return targets;
}

}  // namespace

Reels::Pull Reels::Draw(Chance& chance) {
  Pull pull;
  pull.stopTurns = DrawStopTurns(chance);
  pull.stops = DrawTargets(chance);
  return pull;
}

void Reels::Spin(const Pull& pull) {
  int stopped = 0;
  for (int step = 0; stopped < kReels; ++step) {
    const int turn = 1 + step / kStopsOnStrip;
    const auto isHome = [&](int reel) {
      return turn >= pull.stopTurns[reel] && reelPosition_[reel] == pull.stops[reel];
    };
    int delay = 0;
    for (int reel = 0; reel < kReels; ++reel) {
      delay += isHome(reel) ? kStandingDelays[reel] : kMovingDelay;
      if (!isHome(reel)) Advance(reel);
    }
    if (isHome(stopped)) PlayReelStopSound(services_, ++stopped);
    services_.clock.DelayLoop(delay);
  }
}

void Reels::Advance(int reel) {
  int& position = reelPosition_[reel];
  position = (position + kStripLength - kStopSpacing) % kStripLength;

  Picture window = raster::CutOut(strip_, Rect::At({0, position}, kWindowSize));
  raster::Line(window, {0, kPayLineRow}, {kWindowSize.width - 1, kPayLineRow}, Colour::LightGrey);
  services_.screen.BufferToScreen(window, kWindows[reel]);
}

}  // namespace krav::slot
