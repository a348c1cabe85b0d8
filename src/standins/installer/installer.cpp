/*
 * Claims the data directory, tidies what an interrupted run left in it, and writes the settings
 * files that are missing. The claim must come first, since the later steps change files that
 * another copy may be using.
 */
#include "standins/installer/installer.h"

#include "common/saves/installation.h"
#include "common/saves/line_file.h"

namespace krav {
namespace {

// The hub measures clicks in half pixels.
constexpr int kMouseXScale = 2;
constexpr int kWalkDelay = 1500;

void WriteIfMissing(Files& files, std::string_view name, const LineWriter& contents) {
  const std::string path = std::string(kDataDirectory).append(name);
  // A file that exists is left alone, so the player's settings survive later runs.
  if (!files.FileExists(path)) contents.Save(files, path);
}

}  // namespace

void Installer::Install(Services& services) {
  const std::filesystem::path& data = services.drives.folders().data;
  // The lock goes into the member, not a local, so that it outlasts this call. ShutdownExit
  // throws, so without the lock nothing below runs.
  if (!lock_.emplace(data).held()) {
    services.device.Complain("Another copy of the game is already using " + data.string());
    services.ShutdownExit(EXIT_FAILURE);
  }
  // Done before the existence tests below, so that they see the directory as recovery leaves it.
  FinishInterruptedChanges(data);
  RemoveLeftoverTemporaries(data, IsSaveName);

  Files& files = services.files;
  WriteIfMissing(files, "krav.dir",
                 LineWriter().Text(kDiscDirectory).Text(kDiscDirectory).Text(kDiscDirectory));
  WriteIfMissing(files, "krav.cnf", LineWriter().Whole(0).Whole(0).Whole(0).Whole(kMouseXScale));
  WriteIfMissing(files, "speed.dat", LineWriter().Whole(kWalkDelay));
}

}  // namespace krav
