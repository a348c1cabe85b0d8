// The real window, on a virtual display with no graphics card.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "benchmark/benchmark.h"
#include "platform/module.h"
#include "platform/sdl/sdl_device.h"
#include "services/services.h"
#include "support/process.h"
#include "support/sandbox.h"

namespace krav::benchmark {
namespace {

using namespace std::chrono_literals;

// Odd, so that the median is a time that was really measured: the eleventh of 21, with ten on
// either side.
constexpr int kStarts = 21;

// The time runs from the fork until the child has ended. The preloaded library ends the child at
// its first picture, so this covers starting the process, loading it and drawing once.
double SecondsToFirstPicture(const char* executable, const Sandbox& sandbox) {
  return SecondsTaken([&] {
    const pid_t id = fork();
    if (id == 0) {
      // Set in the child alone, so that neither this process nor the programs it starts later are
      // stopped at their first picture.
      setenv("LD_PRELOAD", KRAV_BUILD "/tools/libstop-at-first-picture.so", 1);
      setenv("KRAV_DATA", sandbox.folders().data.c_str(), 1);
      // execl returns only when it fails. _exit then ends the child without running the exit
      // handlers or writing out the buffered output that it copied from its parent.
      _exit(execl(executable, executable, nullptr));
    }
    waitpid(id, nullptr, 0);
  });
}

// Sorts its own copy. The list must not be empty, and with an even number of times the later of
// the middle two is taken.
double Median(std::vector<double> times) {
  std::ranges::sort(times);
  return times[times.size() / 2];
}

void MeasureStart() {
  const Sandbox sandbox;
  std::vector<double> bare;
  std::vector<double> game;
  // By turns, so that whatever else the machine is doing weighs on both alike.
  for (int start = 0; start < kStarts; ++start) {
    bare.push_back(SecondsToFirstPicture(KRAV_BUILD "/tools/bare-window", sandbox));
    game.push_back(SecondsToFirstPicture(KRAV_BUILD "/bin/krav", sandbox));
  }
  Report("a bare SDL window", Median(bare) * 1000, "ms", "");
  Report("first picture, against a bare window", Median(game) / Median(bare), "times", "under 1.5");
}

void MeasureWaiting(const std::string& what, const std::string& audioDriver,
                    std::string_view goal) {
  const Sandbox sandbox;
  const Process game("env SDL_AUDIODRIVER=" + audioDriver + " KRAV_DATA=" +
                     Quoted(sandbox.folders().data) + " " + Quoted(KRAV_BUILD "/bin/krav"));
  // Lets the start pass, so that the figures are of a game that is waiting. The second sleep only
  // lets time go by while the game's own processor clock is read before and after it.
  std::this_thread::sleep_for(5s);
  Report("processor, " + what, PercentOfACore([] { std::this_thread::sleep_for(5s); }, game.id()),
         "%", goal);
  Report("resident, " + what, ResidentMiB(game.id()), "MiB", "at most 32");
}

void MeasureFrames() {
  constexpr int kFrames = 200;
  const Sandbox sandbox;
  const auto desktop = OpenSdlDevice();
  Services services(*desktop, sandbox.folders());
  services.screen.SetMode(ScreenMode::Table);
  const double seconds = SecondsTaken([&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      // The colour differs from that of the frame before, so every pixel changes each time.
      services.screen.Clear(static_cast<Colour>(frame % 16));
      services.screen.Present();
    }
  });
  Report("a wholly changed frame at 1280x960", seconds * 1000 / kFrames, "ms", "under 8");
}

void MeasureHandOvers() {
  const Sandbox sandbox;
  double slowest = 0;
  for (const auto& file : std::filesystem::directory_iterator(sandbox.folders().disc)) {
    if (file.path().extension() != ".chn") continue;
    // The module is destroyed at the end of the lambda, so unloading falls within the time too.
    slowest = std::max(slowest, SecondsTaken([&] { const Module module(file, "KravMain"); }));
  }
  Report("loading and unloading the slowest program", slowest * 1000, "ms", "under 5");
}

const Benchmark kWindow("window", [] {
  const VirtualDisplay display;
  // The programs that MeasureStart runs inherit this, and the device in MeasureFrames opens under
  // it. MeasureWaiting names a driver of its own for its game.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  MeasureStart();
  MeasureWaiting("waiting with no sound card", "none", "under 1");
  MeasureWaiting("waiting with music", "dummy", "under 3");
  MeasureFrames();
});

const Benchmark kHandOver("hand-over", MeasureHandOvers);

}  // namespace
}  // namespace krav::benchmark
