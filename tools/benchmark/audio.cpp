// The room that sound takes on the disc.
#include <filesystem>

#include "benchmark/benchmark.h"
#include "support/sandbox.h"

namespace krav::benchmark {
namespace {

const Benchmark kAudio("audio", [] {
  const Sandbox sandbox;
  double bytes = 0;
  for (const auto& file : std::filesystem::recursive_directory_iterator(sandbox.folders().disc)) {
    if (file.path().extension() == ".ogg") bytes += static_cast<double>(file.file_size());
  }
  Report("voices, effects and music on the disc", bytes / 1e6, "MB", "under 25");
});

}  // namespace
}  // namespace krav::benchmark
