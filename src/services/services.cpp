/*
 * Runs programs one after another in a single loop and carries the shared state between them. A
 * hand-over loads the next module into next_ and throws; the exception unwinds the running program
 * back to RunPrograms, which moves the module to running_ and calls its entry. A load that fails
 * leaves its reason in handOverFailure_, which makes the run end as an error unless
 * StayAfterFailedHandOver empties it or a later load succeeds.
 */
#include "services/services.h"

#include <utility>

#include "platform/module.h"

namespace krav {
namespace {

// A program never returns to its caller. These unwind its stack instead.
struct NextProgram {
  std::string name;
};
// Having no base class, these pass through handlers for std::exception and FatalError on their way
// up.
struct BackToLauncher {};
struct EndOfRun {
  int status;
};

}  // namespace

// Members are built in the order of the header, not of this list: pump must stay ahead of sound,
// whose constructor calls it.
Services::Services(Device& host, HostFolders folders)
    : device(host),
      drives(std::move(folders)),
      files(drives, state),
      chance(host.Entropy()),
      screen(host),
      pump(host, screen),
      clock(host, pump),
      input(host, pump),
      sound(host, pump, drives, files, state) {}

// Defined here, where Module is a complete type, as unique_ptr needs in order to destroy one.
Services::~Services() = default;

int Services::Run(const Program& first, const Program& launcher) {
  const int status = RunPrograms(first, launcher);
  files.FlushKept();
  return status;
}

int Services::RunPrograms(const Program& first, const Program& launcher) {
  for (Program program = first;;) {
    try {
      program(*this);
      return 0;
    } catch (const NextProgram& next) {
      // What a program kept on the way is on the disc to stay before the next one starts.
      files.FlushKept();
      // The old module is let go only now that the throw has left all its frames.
      running_ = std::move(next_);
      program = running_->entry<decltype(KravMain)>();
      sound.EndSoundLoop();
      Reseed();
      device.Note(
          {.kind = Happening::Kind::Program, .name = next.name, .bankroll = state.bankroll});
    } catch (const BackToLauncher&) {
      state = {};
      program = launcher;
    } catch (const EndOfRun& end) {
      return end.status;
    } catch (const WindowClosed&) {
      // A program may have stayed on after a failed hand-over.
      return handOverFailure_.empty() ? 0 : ReportFatal(handOverFailure_);
    } catch (const std::exception& error) {
      return ReportFatal(error.what());
    }
  }
}

void Services::ProgramStartup() {
  if (state.playerNumber == 0) throw BackToLauncher{};
  input.MouseReset();
}

void Services::ChainProgram(std::string_view name) {
  try {
    LoadAndUnwind(state.programDir, name);
  } catch (const FatalError& failure) {
    handOverFailure_ = failure.what();
  }
}

void Services::StayAfterFailedHandOver() { device.Complain(std::exchange(handOverFailure_, {})); }

void Services::HandOver(std::string_view name) {
  ChainProgram(name);
  QuitGame();
}

void Services::QuitGame() {
  // If shutdown cannot be loaded, ChainProgram has set the reason that the next line throws.
  if (handOverFailure_.empty()) ChainProgram("shutdown");
  throw FatalError(handOverFailure_);
}

void Services::ShutdownExit(int status) {
  sound.StopSound();
  sound.StopMusic();
  drives.SelectDrive(state.startDrive);
  drives.ChangeDirectory("\\" + state.startDir);
  throw EndOfRun{status};
}

void Services::StartProgram(std::string_view name, std::string tail) {
  state = {};
  commandTail_ = std::move(tail);
  LoadAndUnwind("", name);
}

void Services::LoadAndUnwind(std::string_view directory, std::string_view name) {
  const std::string path = std::string(directory).append(name) + ".chn";
  const auto file = drives.HostPath(path);
  if (!file) throw FatalError("Cannot find " + path);
  // A program without a directory is in the current one.
  if (!drives.HoldsPrograms(directory.empty() ? drives.CurrentDirectory() : directory)) {
    throw FatalError("Cannot run " + path + ": it is not on the disc");
  }
  // Loading before the throw lets a failure return to a program that is still intact. next_ is
  // kept apart because running_ may hold the code still on the stack.
  next_ = std::make_unique<Module>(*file, "KravMain");
  handOverFailure_.clear();
  throw NextProgram{std::string(name)};
}

int Services::ReportFatal(std::string_view message) {
  device.Complain(message);
  sound.StopSound();
  sound.StopMusic();
  screen.SetMode(ScreenMode::Text);
  screen.Clear();
  screen.Print(message);
  // A key pressed before the message appeared must not dismiss it.
  input.ForgetKeysAndPresses();
  try {
    input.WaitKeyOrClick();
  } catch (const WindowClosed&) {
    // That dismisses the message too.
  }
  return EXIT_FAILURE;
}

}  // namespace krav
