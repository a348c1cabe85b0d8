/*
 * Checks the mouse and the display, moves to the launcher's directory, reads there where the
 * programs lie, goes to that place and starts the menu program. The steps share the current drive
 * and directory kept in services.drives, so their order matters. A missing mouse or directory file
 * ends the run with a FatalError, while trouble in reaching the program directory goes to
 * ShowStartError, which offers another try.
 */
#include "launcher/launcher.h"

#include "common/saves/installation.h"
#include "common/text/layout.h"
#include "platform/ascii.h"

namespace krav::launcher {
namespace {

constexpr std::string_view kNoMouse =
    "\n\n"
    "  This program requires a DOS mouse driver.  The INSTALL progam \n"
    "  will automatically search for one on the hard drive.  (You do \n"
    "  not need to re-install the program.)\n"
    "\n"
    "  See the README.TXT file on the disk, consult your DOS manual\n"
    "  and/or talk to your computer or mouse manufacturer regarding \n"
    "  automatic loading of your DOS mouse driver through your \n"
    "  AUTOEXEC.BAT file everytime you boot.\n"
    "\n\n"
    "  ...  press any key to continue.\n\n";
constexpr std::string_view kNoDisplay =
    "This program requires a color EGA/VGA monitor with 256K of video memory";
constexpr std::string_view kNotInstalled = "You must install The Tarravel of Poker before playing.";

constexpr std::string_view kNoDrive = "Unable to change drive.";
constexpr std::string_view kNoDirectory = "Unable to change directory.";
constexpr std::string_view kNoGame =
    "Unable to find game.chn this file is necessary\n"
    "to run The Tarravel of Poker Adventure.";
constexpr std::string_view kTryAgain =
    "\n"
    "If you are running from CDROM, make sure the\n"
    "KRAV CD-ROM is in your CD-ROM Drive and press\n"
    "any key.  Press Esc to Exit.";

// The screen mode is set before the tests, so that the complaint about the display can be drawn.
void CheckMachine(Services& services) {
  services.screen.SetMode(ScreenMode::Table);
  if (services.input.MouseReset() < 1) throw FatalError(std::string(kNoMouse));
  if (!services.device.HasColourDisplay()) {
    services.device.Complain(kNoDisplay);
    CentredText(services.screen, kNoDisplay, 12, {Colour::White, Colour::Black});
    services.input.WaitKey();
    services.ShutdownExit(EXIT_FAILURE);
  }
}

// The directory file, by the path that the launcher reads it from.
std::string DirectoryFile() { return std::string(kDataDirectory) + "krav.dir"; }

// Returns when the user wants to try again. Giving up, by Esc or by closing the window, is a
// failure. Every such problem comes from the program directory that the directory file names, and
// `culprit` is what could not be found there.
void ShowStartError(Services& services, std::string_view problem, const std::string& culprit) {
  const Files& files = services.files;
  std::string message = std::string(problem) + "\n(" + files.HostName(DirectoryFile());
  if (!culprit.empty()) message += " names " + files.HostName(culprit);
  message += ")";
  services.device.Complain(message);
  services.screen.SetMode(ScreenMode::Text);
  services.screen.Clear();
  services.sound.Beep();
  services.screen.Print(message);
  services.screen.Print(kTryAgain);
  // Keys pressed before the message appeared must not count as an answer to it.
  services.input.ForgetPresses();
  // A closed window is caught here so that it leaves through the same ShutdownExit as Esc.
  try {
    if (services.input.WaitKeyOrClick().key != Key::Esc) return;
  } catch (const WindowClosed&) {
  }
  services.ShutdownExit(EXIT_FAILURE);
}

// Goes to the launcher's own directory and returns it.
std::string EnterLauncherDirectory(Drives& drives) {
  // "C:\KRAV\KRAV.EXE" is cut to "C:\KRAV". The drive is selected first, because the "\KRAV" that
  // substr(2) leaves names no drive and so applies to the current one.
  const std::string path = Drives::ProgramPath();
  std::string directory = path.substr(0, path.rfind('\\'));
  drives.SelectDrive(directory);
  drives.ChangeDirectory(directory.substr(2));
  return directory;
}

// The bare file name is looked up in the current directory, so EnterLauncherDirectory has to come
// first.
std::string ReadProgramDirectory(Services& services) {
  if (!services.files.FileExists("krav.dir")) {
    services.sound.Beep();
    throw FatalError(std::string(kNotInstalled));
  }
  return ReadDirectoryFile(services.files, "krav.dir").programDir;
}

// "D:\KRAV\" gives "\KRAV".
std::string WithoutDriveAndLastBackslash(const std::string& directory) {
  // The length check keeps size() - 3 from wrapping round on a shorter text.
  return directory.size() < 3 ? "" : directory.substr(2, directory.size() - 3);
}

// Each loop repeats its test with the same programDir until it passes, so another try helps only
// if something on the drives has changed. "E:\KRAV\" gets through the first loop, since
// SelectDrive ignores an unknown letter, and is stopped by the second.
void EnterProgramDirectory(Services& services, const std::string& programDir) {
  Drives& drives = services.drives;
  while (!drives.SelectDrive(programDir)) ShowStartError(services, kNoDrive, "");
  while (!drives.HoldsPrograms(programDir) ||
         drives.ChangeDirectory(WithoutDriveAndLastBackslash(programDir)) != 0) {
    ShowStartError(services, kNoDirectory, programDir);
  }
  while (!services.files.FileExists("game.chn")) ShowStartError(services, kNoGame, "game.chn");
}

}  // namespace

std::string CommandTail(const std::string& launcherDir, const std::string& startPath,
                        const std::string& programDir) {
  std::string tail;
  if (launcherDir + "\\" != programDir) tail += " /S" + launcherDir + "\\";
  if (UpperCase(startPath) + "\\" != programDir) tail += " /O" + startPath;
  return tail;
}

void Run(Services& services) {
  // Has to be taken before EnterLauncherDirectory changes the current directory.
  const std::string startPath = services.drives.CurrentPath();
  CheckMachine(services);
  const std::string launcherDir = EnterLauncherDirectory(services.drives);
  const std::string programDir = ReadProgramDirectory(services);
  EnterProgramDirectory(services, programDir);
  services.StartProgram("game", CommandTail(launcherDir, startPath, programDir));
}

}  // namespace krav::launcher
