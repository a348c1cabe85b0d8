/*
 * Reads the command tail, readies the screen, mouse and sound, and ends with the title.
 * FindInstallation fills the start and data directories in the shared ChainState before
 * LoadInstallation gets it, and a missing directory file ends the run with a FatalError before the
 * sound is started. The credits follow the title only while no player is registered.
 */
#include "game/start_up.h"

#include "common/saves/installation.h"
#include "common/saves/players.h"
#include "game/command_line.h"
#include "game/credits.h"
#include "game/music.h"
#include "game/title.h"

namespace krav::game {
namespace {

void Announce(Services& services, std::string_view message) {
  services.screen.Print(message);
  services.input.WaitClick();
}

// The root already ends with a backslash, so "C:\" stays as it is, while "C:\KRAV" becomes
// "C:\KRAV\".
std::string CurrentDirectory(const Drives& drives) {
  return drives.CurrentPath() + (drives.GetDir().empty() ? "" : "\\");
}

void FindInstallation(Services& services, const Switches& switches) {
  ChainState& state = services.state;
  const Drives& drives = services.drives;
  // Drive and directory come from the same source: without a start drive among the switches, a
  // start directory given there is ignored.
  const bool startedHere = switches.startDrive.empty();
  state.startDrive = startedHere ? std::string(1, drives.GetDrive()) : switches.startDrive;
  state.startDir = startedHere ? drives.GetDir() : switches.startDir;
  state.dataDir = switches.dataDir.empty() ? CurrentDirectory(drives) : switches.dataDir;

  const Files& files = services.files;
  const std::string directoryFile = files.DataFilePath("krav", ".dir");
  if (!files.FileExists(directoryFile)) {
    const std::string name = files.HostName(directoryFile);
    if (!switches.dataDir.empty()) {
      throw FatalError("No Directory File - " + name + ", Please re-install.");
    }
    throw FatalError(
        "A problem has occured.\nYou must reinstall and copy all files to your hard disk.\n(" +
        name + ")");
  }
  LoadInstallation(files, state);
}

}  // namespace

void StartUp(Services& services) {
  ChainState& state = services.state;
  const Switches switches = ParseCommandLine(services.commandTail());
  services.screen.SetMode(ScreenMode::Table);
  services.input.MouseReset();
  if (switches.debugLevel != 0 && !state.suppressDebugBanner) {
    Announce(services, "Debug Version, Press left mouse to continue.");
  }

  FindInstallation(services, switches);

  // Cleared before SoundInit, so that the test below sees only what has been set since.
  state.soundDebug = false;
  services.sound.SoundInit();
  if (state.soundDebug) Announce(services, "Debuging Sound");
  StartTitleMusic(services);

  ShowTitle(services);
  if (ReadPlayers(services.files).empty()) CreditsScreen(services);
}

}  // namespace krav::game
