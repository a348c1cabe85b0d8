// The resident layer: everything that outlives a program, and the hand-over from one to the next.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/chain_state.h"
#include "services/chance.h"
#include "services/clock.h"
#include "services/files.h"
#include "services/input.h"
#include "services/pictures.h"
#include "services/screen.h"
#include "services/sound.h"

namespace krav {

class Module;

class Services {
 public:
  using Program = std::function<void(Services&)>;

  Services(Device& host, HostFolders folders);
  ~Services();

  // Runs `first` and whatever it hands over to, and returns the run's exit status. What the
  // programs kept lightly is flushed at each hand-over and at the end.
  int Run(const Program& first, const Program& launcher);

  // The first call of every program that needs a player. Without one it starts the launcher.
  void ProgramStartup();
  // Loads NAME.chn from the program directory and unwinds the running program. Returns only if the
  // module cannot be loaded.
  void ChainProgram(std::string_view name);
  // For a program that goes on as before after a failed hand-over: the reason goes to the terminal,
  // and the run may still end well.
  void StayAfterFailedHandOver();
  // ChainProgram, and QuitGame should that fail.
  [[noreturn]] void HandOver(std::string_view name);
  // Ends the run. After a failed hand-over it ends as an error that names the missing program.
  [[noreturn]] void QuitGame();
  [[noreturn]] void ShutdownExit(int status = 0);

  // How the launcher starts the first program of the current directory, with an empty ChainState.
  [[noreturn]] void StartProgram(std::string_view name, std::string tail);
  const std::string& commandTail() const { return commandTail_; }

  // Stirs the clock into `chance`. Every hand-over does so too.
  void Reseed() { chance.Reseed(device.Entropy()); }
  Picture LoadImage(std::string_view stem) const { return krav::LoadImage(files, stem); }

  Device& device;
  ChainState state;
  Drives drives;
  Files files;
  Chance chance;
  Screen screen;
  EventPump pump;
  Clock clock;
  Input input;
  Sound sound;

 private:
  int RunPrograms(const Program& first, const Program& launcher);
  [[noreturn]] void LoadAndUnwind(std::string_view directory, std::string_view name);
  int ReportFatal(std::string_view message);

  std::string commandTail_;
  std::string handOverFailure_;
  std::unique_ptr<Module> running_;
  std::unique_ptr<Module> next_;
};

}  // namespace krav

// The entry point of a chained program, defined in its main.cpp. To return from it ends the run.
extern "C" void KravMain(krav::Services& services);
