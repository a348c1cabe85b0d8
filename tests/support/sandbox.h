// A data directory of a test's own, removed afterwards, beside the disc of this build.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace krav {

class Sandbox {
 public:
  Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;
  ~Sandbox();

  const HostFolders& folders() const { return folders_; }

  // Files of the data directory, by their host names, such as "player1.gam".
  bool has(std::string_view name) const;
  std::string Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;

  // Files of the disc, such as "pictures/cards.img". The sandbox gets a disc of its own first.
  void RemoveFromDisc(std::string_view name);
  void WriteToDisc(std::string_view name, std::string_view bytes);

 private:
  std::filesystem::path root_;
  HostFolders folders_;
};

}  // namespace krav
