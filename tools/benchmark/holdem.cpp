// Whole hands of limit hold'em through the real program, drawing included, on the virtual clock.
#include "tables/holdem/holdem.h"

#include "benchmark/benchmark.h"
#include "support/soak.h"

namespace krav::benchmark {
namespace {

constexpr int kHands = 20'000;
constexpr int kWarmUpHands = 1'000;

struct MemoryWatch : HandObserver {
  void RoundEnded(const Table& /*table*/) override {}
  void HandEnded(const Table& /*table*/, const PerSeat<Cards>& /*seatCards*/) override {
    if (++hands == kWarmUpHands) warm = ResidentMiB();
    if (hands == kHands) last = ResidentMiB();
  }

  int hands = 0;
  double warm = 0;
  double last = 0;
};

const Benchmark kHoldem("holdem", [] {
  MemoryWatch watch;
  const double seconds = SecondsTaken(
      [&] { Soak(Sandbox(), {.bankroll = 5'000'000, .stake = 10}, holdem::Run, kHands, watch); });
  Report("hands played", watch.hands / seconds, "a second", "at least 300");
  Report("memory growth from hand 1,000 to 20,000", watch.last - watch.warm, "MiB", "none");
});

}  // namespace
}  // namespace krav::benchmark
