// A data directory of a test's own, removed afterwards, beside the disc of this build. It is kept
// in memory where it can be, since a test need not wait on the disk.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "services/files.h"

namespace krav {

// Where sandboxes go unless a test says: in memory, if the machine has a folder there.
std::filesystem::path InMemory();

class Sandbox {
 public:
  // In a folder of its own in `parent`.
  explicit Sandbox(const std::filesystem::path& parent = InMemory());
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox();

  const HostFolders& folders() const { return folders_; }

  // Files of the data directory, by their host names, such as "player1.gam".
  bool has(std::string_view name) const;
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;
  // For the game's own readers and writers, with player 1 selected.
  Files& files() const { return files_; }

  // Files of the disc, such as "pictures/cards.img". The sandbox gets a disc of its own first.
  void RemoveFromDisc(std::string_view name);
  void WriteToDisc(std::string_view name, std::string_view bytes);

 private:
  std::filesystem::path root_;
  HostFolders folders_;
  const Drives drives_{folders_};
  const ChainState state_ = {.dataDir = std::string(kDataDirectory), .playerNumber = 1};
  mutable Files files_{drives_, state_};
};

}  // namespace krav
