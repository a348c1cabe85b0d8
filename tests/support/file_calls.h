// The calls by which this process waits on the disc, counted as they are made. The executable that
// uses this defines fsync, fdatasync and rename itself, and passes each call on to the C library.
#pragma once

#include <functional>
#include <string_view>

namespace krav {

struct FileCallCount {
  int flushes = 0;  // of a file or a folder
  int renames = 0;
  int folderFlushes = 0;

  FileCallCount operator-(const FileCallCount& earlier) const {
    return {flushes - earlier.flushes, renames - earlier.renames,
            folderFlushes - earlier.folderFlushes};
  }
};

// Since the process began, on any thread.
FileCallCount FileCallsSoFar();

// Called before and after each rename of this process, with `done` false and then true. Only one
// may be set at a time, and only while no other thread renames.
using RenameWatch = std::function<void(std::string_view from, std::string_view to, bool done)>;

class WatchedRenames {
 public:
  explicit WatchedRenames(RenameWatch watch);
  WatchedRenames(const WatchedRenames&) = delete;
  WatchedRenames& operator=(const WatchedRenames&) = delete;
  ~WatchedRenames();
};

}  // namespace krav
