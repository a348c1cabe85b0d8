/*
 * Draws black rings from the edge inwards, shared out over twenty frames whatever the screen's
 * height.
 */
#include "common/effects/wipes.h"

namespace krav {
namespace {

constexpr int kWipeFrames = 20;
constexpr Duration kWipePace = std::chrono::milliseconds(16);

}  // namespace

void ClosingBoxWipe(Services& services) {
  Screen& screen = services.screen;
  const int rings = screen.bounds().height() / 2;
  int ring = 0;
  for (int frame = 1; frame <= kWipeFrames; ++frame) {
    // With 175 rings, the first frame draws 8, the second 9, and the last completes them.
    for (; ring < rings * frame / kWipeFrames; ++ring) {
      screen.Box(screen.bounds().grown(-ring), Colour::Black);
    }
    services.clock.Pause(kWipePace);
  }
}

}  // namespace krav
