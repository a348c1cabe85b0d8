// Whole hands at the ring tables through the real programs, drawing included, on the virtual clock.
#include "benchmark/benchmark.h"
#include "support/soak.h"
#include "tables/holdem/holdem.h"
#include "tables/omaha/omaha.h"
#include "tables/stud/stud.h"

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

void PlayHands(const WatchedProgram& program, std::string_view goal) {
  MemoryWatch watch;
  const double seconds = SecondsTakenWithKernelShare(
      [&] { Soak(Sandbox(), {.bankroll = 5'000'000, .stake = 10}, program, kHands, watch); },
      "under 20");
  Report("hands played", watch.hands / seconds, "a second", goal);
  Report("memory growth from hand 1,000 to 20,000", watch.last - watch.warm, "MiB", "none");
}

const Benchmark kHoldem("holdem", [] { PlayHands(holdem::Run, "at least 300"); });
const Benchmark kOmaha("omaha", [] { PlayHands(omaha::Run, "at least 200"); });
const Benchmark kStud("stud", [] { PlayHands(stud::Run, "at least 200"); });

}  // namespace
}  // namespace krav::benchmark
