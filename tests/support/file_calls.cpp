/*
 * Stands in for the C library's `fsync`, `fdatasync` and `rename`, counting each call before
 * passing it on. A `WatchedRenames` has its function called around every rename for as long as it
 * lives.
 */
#include "support/file_calls.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace krav {
namespace {

// Never reset, so a caller compares two readings.
std::atomic<int> flushes;
std::atomic<int> renames;
std::atomic<int> folderFlushes;
RenameWatch watch;

template <typename Function>
Function* Real(const char* name) {
  // Looks past this program's own definition, which would otherwise call itself forever.
  void* real = dlsym(RTLD_NEXT, name);
  if (!real) throw std::runtime_error(std::string("No ") + name + " in the C library");
  return reinterpret_cast<Function*>(real);
}

}  // namespace

FileCallCount FileCallsSoFar() { return {flushes.load(), renames.load(), folderFlushes.load()}; }

WatchedRenames::WatchedRenames(RenameWatch given) {
  // Throwing here leaves the first watch in place, as no destructor runs for the second.
  if (watch) throw std::logic_error("Renames are watched already");
  watch = std::move(given);
}

WatchedRenames::~WatchedRenames() { watch = nullptr; }

}  // namespace krav

extern "C" int fsync(int descriptor) {
  static auto* const real = krav::Real<int(int)>("fsync");
  ++krav::flushes;
  struct stat entry {};
  // A folder's flush is counted in both totals.
  if (fstat(descriptor, &entry) == 0 && S_ISDIR(entry.st_mode)) ++krav::folderFlushes;
  return real(descriptor);
}

extern "C" int fdatasync(int descriptor) {
  static auto* const real = krav::Real<int(int)>("fdatasync");
  ++krav::flushes;
  return real(descriptor);
}

// A watch must not throw, since `noexcept` would end the program.
extern "C" int rename(const char* from, const char* to) noexcept {
  static auto* const real = krav::Real<int(const char*, const char*)>("rename");
  ++krav::renames;
  if (krav::watch) krav::watch(from, to, false);
  const int result = real(from, to);
  if (krav::watch) krav::watch(from, to, true);
  return result;
}
