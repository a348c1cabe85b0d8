/*
 * Reads what the installer left in the data directory and fills the chain state from it.
 * LoadInstallation takes three directories from krav.dir, requires one media directory and the
 * program directory to be found, and then adds the mouse factor from krav.cnf. The walking delay
 * is read on its own, and IsSaveName only compares names without touching the disc.
 */
#include "common/saves/installation.h"

#include "common/saves/line_file.h"
#include "common/saves/player_files.h"
#include "common/saves/players.h"
#include "platform/ascii.h"

namespace krav {

DirectoryFile ReadDirectoryFile(const Files& files, const std::string& path) {
  LineReader lines(files, path);
  const auto directory = [&] {
    std::string line = lines.Text();
    if (!std::ranges::all_of(line, IsPrintable)) throw lines.Damaged("is not a directory");
    return line;
  };
  // The calls in a braced list run from left to right, so each directory takes the next line.
  return {directory(), directory(), directory()};
}

int ReadMouseXScale(const Files& files) {
  LineReader lines(files, files.DataFilePath("krav", ".cnf"));
  // The first three numbers are read only to reach the fourth.
  for (int unused = 0; unused < 3; ++unused) lines.Whole(INT16_MIN, INT16_MAX);
  return lines.Whole(1, 8);
}

int ReadWalkDelay(const Files& files) {
  constexpr int kOneSecond = 20'000;
  return LineReader(files, files.DataFilePath("speed", ".dat")).Whole(0, kOneSecond);
}

bool IsSaveName(std::string_view name) {
  for (const std::string_view own :
       {"krav.dir", "krav.cnf", "speed.dat", "players.dat", "tempfile"}) {
    if (name == own) return true;
  }
  for (int player = 1; player <= kMaxPlayers; ++player) {
    for (const std::string_view extension : kPlayerFiles) {
      if (name == "player" + std::to_string(player) + std::string(extension)) return true;
    }
  }
  return false;
}

void LoadInstallation(const Files& files, ChainState& state) {
  const std::string path = files.DataFilePath("krav", ".dir");
  const DirectoryFile directories = ReadDirectoryFile(files, path);
  const auto damaged = [&](int line, std::string_view reason) {
    return files.Damaged(path, "line " + std::to_string(line) + " " + std::string(reason));
  };
  // Media are looked for in the first directory and then in the second, so one is enough.
  if (!files.DirectoryExists(directories.mediaDir1) &&
      !files.DirectoryExists(directories.mediaDir2)) {
    throw damaged(1, "and line 2 name no directory");
  }
  if (!files.HoldsPrograms(directories.programDir)) {
    throw damaged(3, "names no directory of the disc");
  }
  // Nothing is stored in the state until both checks have passed.
  state.mediaDir1 = directories.mediaDir1;
  state.mediaDir2 = directories.mediaDir2;
  state.programDir = directories.programDir;
  state.mouseXScale = ReadMouseXScale(files);
}

}  // namespace krav
