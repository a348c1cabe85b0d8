// The first-run install: it claims the data directory and gives it the settings files it lacks.
#pragma once

#include <optional>

#include "platform/host_files.h"
#include "services/services.h"

namespace krav {

// The directory stays claimed for as long as the installer lives.
class Installer {
 public:
  // Ends the run if another copy of the game is using the directory.
  void Install(Services& services);

 private:
  std::optional<FolderLock> lock_;
};

}  // namespace krav
