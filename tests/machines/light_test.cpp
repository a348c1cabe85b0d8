/*
 * Flashes the slot machine's light and samples one pixel of its glass at every callback, to judge
 * its pace and its end state.
 */
#include <gtest/gtest.h>

#include "attractions/slot/layout.h"
#include "support/workbench.h"

namespace krav::slot {
namespace {

TEST(Light, FlashesSlowlyEnoughToBeWatchedAndGoesOut) {
  Workbench bench;
  Services& services = bench.services();
  services.screen.SetMode(ScreenMode::Table);
  const auto glass = [&] { return services.screen.page(Page::Front)[kLight.glass.topLeft()]; };
  const Duration start = services.clock.Now();
  int flashes = 0;
  Colour last = glass();
  FlashLight(services, kLight, [&] {
    if (std::exchange(last, glass()) != kLight.bright && last == kLight.bright) ++flashes;
  });
  EXPECT_GT(flashes, 5);
  // This allows fewer than three flashes for each second on the clock.
  EXPECT_LT(flashes * std::chrono::seconds(1), 3 * (services.clock.Now() - start));
  EXPECT_EQ(glass(), Colour::Black);
}

}  // namespace
}  // namespace krav::slot
