// The two drives that programs see. C:\KRAV\ is the data directory and D:\KRAV\ the disc; nothing
// else exists on either. Names ignore case, and no path can lead off its drive.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krav {

constexpr std::string_view kDataDirectory = "C:\\KRAV\\";
constexpr std::string_view kDiscDirectory = "D:\\KRAV\\";

struct HostFolders {
  std::filesystem::path data;
  std::filesystem::path disc;
};

class Drives {
 public:
  static constexpr int kPathNotFound = 3;

  explicit Drives(HostFolders folders);

  // Where the launcher itself seems to lie.
  static std::string ProgramPath() { return std::string(kDataDirectory) + "KRAV.EXE"; }

  char GetDrive() const { return current_ == kDataDrive ? 'C' : 'D'; }
  // Without drive and leading backslash, so empty at the root.
  std::string GetDir() const;
  // Both together, such as "C:\KRAV".
  std::string CurrentPath() const { return GetDrive() + (":\\" + GetDir()); }
  // The same, ending with a backslash.
  std::string CurrentDirectory() const { return CurrentPath() + (GetDir().empty() ? "" : "\\"); }
  // False for an empty text. A letter that names no drive changes nothing.
  bool SelectDrive(std::string_view drive);
  // 0, or kPathNotFound.
  int ChangeDirectory(std::string_view path);

  // Where a path lies on the host, whether or not the file is there.
  std::optional<std::filesystem::path> HostPath(std::string_view path) const;
  // Whether a path names a directory that is there, and whether it lies on the disc.
  bool IsDirectory(std::string_view path) const;
  bool IsOnDisc(std::string_view path) const;
  // Programs are only ever run from a directory of the disc, whatever the directory file says. Such
  // a directory is named with its closing backslash.
  bool HoldsPrograms(std::string_view directory) const {
    return directory.ends_with('\\') && IsOnDisc(directory) && IsDirectory(directory);
  }
  const HostFolders& folders() const { return folders_; }

 private:
  // Drives are numbered from C.
  static constexpr int kDataDrive = 0;

  struct Place {
    int drive = kDataDrive;
    std::vector<std::string> names;
  };
  std::optional<Place> Parse(std::string_view path) const;
  std::optional<std::filesystem::path> HostPath(const Place& place) const;
  bool IsDirectory(const Place& place) const;

  HostFolders folders_;
  int current_ = kDataDrive;
  std::vector<std::string> directories_[2] = {{"KRAV"}, {}};
};

}  // namespace krav
