// krav-benchmark [--disk FOLDER] [NAME...]: measures speed and memory. Those that open a window
// need a display. Those that save do so in memory and then in FOLDER, which is the build's by
// default.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "benchmark/benchmark.h"

namespace krav::benchmark {
namespace {

// A static inside a function is made at the first call, which matters because benchmarks register
// from constants in other files, and the order in which files initialise theirs is not fixed. The
// map is sorted, so main runs the benchmarks by name.
std::map<std::string_view, const Benchmark*>& All() {
  static std::map<std::string_view, const Benchmark*> all;
  return all;
}

}  // namespace

Benchmark::Benchmark(std::string_view ownName, std::function<void()> body)
    : name(ownName), run(std::move(body)) {
  // The map keeps this address and not a copy, so a benchmark has to live until main has run it,
  // as a constant at namespace scope does.
  All()[name] = this;
}

void Report(std::string_view what, double figure, std::string_view unit, std::string_view goal) {
  std::printf("  %-48s %9.2f %-10s %s\n", std::string(what).c_str(), figure,
              std::string(unit).c_str(), std::string(goal).c_str());
}

double SecondsTaken(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double SecondsTakenWithKernelShare(const std::function<void()>& work, std::string_view goal) {
  // RUSAGE_SELF adds up all the threads of this process, so work that is split between threads is
  // counted whole.
  const auto used = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) {
      return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return std::pair{seconds(usage.ru_utime), seconds(usage.ru_stime)};
  };
  const auto [userBefore, kernelBefore] = used();
  const double seconds = SecondsTaken(work);
  const auto [userAfter, kernelAfter] = used();
  const double user = userAfter - userBefore;
  const double kernel = kernelAfter - kernelBefore;
  // With 3 seconds of user time and 1 of kernel time this is 25. Work too short to register on
  // either count reports 0 instead of dividing by zero.
  Report("time spent in the kernel", user + kernel > 0 ? 100 * kernel / (user + kernel) : 0,
         "per cent", goal);
  return seconds;
}

double PercentOfACore(const std::function<void()>& during, int process) {
  clockid_t processor{};
  // A process of 0 means the calling one here, as it does in ResidentMiB.
  clock_getcpuclockid(process, &processor);
  const auto secondsUsed = [=] {
    timespec used{};
    clock_gettime(processor, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
  };
  const double before = secondsUsed();
  const double seconds = SecondsTaken(during);
  // 0.3 seconds of processor time in 15 seconds gives 2. Several busy threads can take it above
  // 100.
  return 100 * (secondsUsed() - before) / seconds;
}

double ResidentMiB(int process) {
  std::ifstream status("/proc/" + (process == 0 ? "self" : std::to_string(process)) + "/status");
  double kiB = 0;
  // The figure after the label is in kiB. If the process has gone, the file does not open, the
  // loop does not run and the result is 0.
  for (std::string word; status >> word;) {
    if (word == "VmRSS:") status >> kiB;
  }
  return kiB / 1024;
}

}  // namespace krav::benchmark

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (argc > 2 && argv[1] == std::string_view("--disk")) {
    if (!std::filesystem::is_directory(argv[2])) {
      std::fprintf(stderr, "krav-benchmark: %s is not a folder\n", argv[2]);
      return 2;
    }
    krav::benchmark::SaveOnTheDiskIn(argv[2]);
    // Puts the first name back at argv[1], where the search below starts. argv[0] is now the
    // folder, which is not read again.
    argc -= 2;
    argv += 2;
  }
  for (const auto& [name, benchmark] : krav::benchmark::All()) {
    if (argc > 1 && std::find(argv + 1, argv + argc, name) == argv + argc) continue;
    std::printf("%s\n", std::string(name).c_str());
    std::fflush(stdout);
    benchmark->run();
  }
}
