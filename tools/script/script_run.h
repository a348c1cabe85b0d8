// One run of the real game on the script device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "script/script_device.h"
#include "services/services.h"
#include "standins/installer/installer.h"

namespace krav {

struct RunOptions {
  // The program to start in, with ChainState filled as the menu would. Empty for the launcher.
  std::string start;
  int player = 1;
  std::optional<std::int32_t> bankroll;
  std::optional<int> stake;
  int location = 0;
  int book = 0;
  ScriptMachine machine;
  // Code to run in place of a program from the disc, for tests that watch it from inside.
  Services::Program code;
};

class ScriptRun {
 public:
  ScriptRun(const HostFolders& folders, RunOptions options, Script& script);

  // Plays the whole run and returns its exit status.
  int Play();
  // Only installs the game and fills ChainState.
  void Prepare();

  Services& services() { return services_; }
  ScriptDevice& device() { return device_; }

 private:
  void FillChainState();

  RunOptions options_;
  ScriptDevice device_;
  Services services_;
  Installer installer_;
};

}  // namespace krav
