#include "common/saves/installation.h"

#include "common/saves/line_file.h"
#include "platform/ascii.h"

namespace krav {

DirectoryFile ReadDirectoryFile(const Files& files, const std::string& path) {
  LineReader lines(files, path);
  const auto directory = [&] {
    std::string line = lines.Text();
    if (!std::ranges::all_of(line, IsPrintable)) throw lines.Damaged("is not a directory");
    return line;
  };
  return {directory(), directory(), directory()};
}

int ReadMouseXScale(const Files& files) {
  LineReader lines(files, files.DataFilePath("krav", ".cnf"));
  for (int unused = 0; unused < 3; ++unused) lines.Whole(INT16_MIN, INT16_MAX);
  return lines.Whole(1, 8);
}

int ReadWalkDelay(const Files& files) {
  constexpr int kOneSecond = 20'000;
  return LineReader(files, files.DataFilePath("speed", ".dat")).Whole(0, kOneSecond);
}

void LoadInstallation(const Files& files, ChainState& state) {
  const DirectoryFile directories = ReadDirectoryFile(files, files.DataFilePath("krav", ".dir"));
  state.mediaDir1 = directories.mediaDir1;
  state.mediaDir2 = directories.mediaDir2;
  state.programDir = directories.programDir;
  state.mouseXScale = ReadMouseXScale(files);
}

}  // namespace krav
