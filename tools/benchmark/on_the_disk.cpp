// Saves that wait on the disk, as a player's do, beside saves in memory, which cost nothing.
#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdio>
#include <string>

#include "benchmark/benchmark.h"
#include "support/file_calls.h"

namespace krav::benchmark {
namespace {

// Holds the build's folder until SaveOnTheDiskIn assigns another through the reference.
std::filesystem::path& Folder() {
  static std::filesystem::path folder = KRAV_BUILD;
  return folder;
}

// A folder that cannot be examined counts as being on a disk, so the note about memory is left
// out.
bool IsInMemory(const std::filesystem::path& folder) {
  struct statfs system {};
  return statfs(folder.c_str(), &system) == 0 && system.f_type == TMPFS_MAGIC;
}

}  // namespace

void SaveOnTheDiskIn(std::filesystem::path folder) { Folder() = std::move(folder); }

void ReportBesideTheDisk(double inMemory, std::string_view goal,
                         const std::function<long(const std::filesystem::path&)>& play) {
  const std::filesystem::path& folder = Folder();
  if (IsInMemory(folder)) std::printf("  (%s is in memory, not on a disk)\n", folder.c_str());
  long hands = 0;
  // The count runs on through the whole process, so only the difference belongs to this play.
  // Flushes from earlier measurements drop out.
  const FileCallCount before = FileCallsSoFar();
  const double seconds = SecondsTaken([&] { hands = play(folder); });
  const FileCallCount waited = FileCallsSoFar() - before;
  Report("hands played, saves in memory", inMemory, "a second", goal);
  // The goal is half the speed in memory, cut to a whole number: 701.5 hands a second in memory
  // asks for at least 350.
  Report("hands played, saves on the disk", static_cast<double>(hands) / seconds, "a second",
         "at least " + std::to_string(static_cast<int>(inMemory / 2)));
  Report("flushes to disc a hand", static_cast<double>(waited.flushes) / static_cast<double>(hands),
         "", "at most 6");
}

}  // namespace krav::benchmark
