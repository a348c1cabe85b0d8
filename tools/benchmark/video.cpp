// The video poker machine left alone in a real window, with five court cards to wink.
#include "attractions/video/allure.h"
#include "attractions/video/layout.h"
#include "benchmark/benchmark.h"
#include "common/saves/installation.h"
#include "platform/sdl/sdl_device.h"
#include "standins/installer/installer.h"
#include "support/cards.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace krav::benchmark {
namespace {

constexpr Duration kIdleTime = std::chrono::seconds(15);

void MeasureIdling() {
  // Made before the device, which opens its window on it, and so destroyed after it, since locals
  // go in reverse order.
  const VirtualDisplay virtualDisplay;
  const Sandbox sandbox;
  const auto desktop = OpenSdlDevice();
  Services services(*desktop, sandbox.folders());
  Installer installer;
  installer.Install(services);
  services.state.dataDir = kDataDirectory;
  LoadInstallation(services.files, services.state);

  const Cabinet cabinet(services, video::kCabinet);
  video::Display display(services);
  video::MachineHand hand;
  std::ranges::copy(CardsOf("JC QD KH QS KC"), hand.begin());
  services.screen.Present();

  // The end is worked out once, as the lambda is made, so the idle time counts from here. From
  // then on each call adds an Esc to the inbox, as if the player had pressed it, and that is what
  // ends AllurePlayer below.
  services.pump.SetBackgroundWork([&services, end = services.clock.Now() + kIdleTime] {
    if (services.clock.Now() >= end) services.pump.inbox().keys.push_back(Key::Esc);
    return end;
  });
  // Only the idling is measured: the installation, the cabinet and the first picture are done by
  // now.
  const double percent =
      PercentOfACore([&] { video::AllurePlayer(services, display, hand, /*coinsAreBet=*/false); });
  Report("processor, winking and blinking", percent, "%", "under 2");
}

const Benchmark kVideoPoker("video-poker", MeasureIdling);

}  // namespace
}  // namespace krav::benchmark
