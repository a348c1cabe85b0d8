// Whole hands at the ring tables through the real programs, drawing and saving included, on the
// virtual clock.
#include "benchmark/benchmark.h"
#include "support/soak.h"
#include "tables/holdem/holdem.h"
#include "tables/omaha/omaha.h"
#include "tables/stud/stud.h"

namespace krav::benchmark {
namespace {

constexpr int kHands = 20'000;
constexpr int kWarmUpHands = 1'000;
// Enough to see what the disk costs.
constexpr int kHandsOnTheDisk = 2'000;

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

RunOptions Visit() { return {.bankroll = 5'000'000, .stake = 10}; }

void PlayHands(const WatchedProgram& program, std::string_view goal) {
  MemoryWatch watch;
  const double seconds = SecondsTakenWithKernelShare(
      [&] { Soak(Sandbox(), Visit(), program, kHands, watch); }, "under 20");
  Report("memory growth from hand 1,000 to 20,000", watch.last - watch.warm, "MiB", "none");
  ReportBesideTheDisk(watch.hands / seconds, goal, [&](const std::filesystem::path& folder) {
    MemoryWatch counted;
    Soak(Sandbox(folder), Visit(), program, kHandsOnTheDisk, counted);
    return counted.hands;
  });
}

const Benchmark kHoldem("holdem", [] { PlayHands(holdem::Run, "at least 300"); });
const Benchmark kOmaha("omaha", [] { PlayHands(omaha::Run, "at least 200"); });
const Benchmark kStud("stud", [] { PlayHands(stud::Run, "at least 200"); });

}  // namespace
}  // namespace krav::benchmark
