/*
 * Translates the paths that programs use into paths on the host. Parse resolves a text against the
 * current drive and that drive's own current directory into a Place, a drive with a list of
 * upper-case names, and HostPath turns a Place into a host path. SelectDrive and ChangeDirectory
 * alter the state that later relative paths depend on.
 */
#include "platform/drives.h"

#include <span>

#include "platform/ascii.h"

namespace krav {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLetters = "CD";
constexpr std::size_t kLongestPath = 79;

// An empty text would be found at 0 and pass for C, so both callers rule it out first.
std::optional<int> DriveNumber(std::string_view text) {
  const auto number = kLetters.find(UpperCase(text.substr(0, 1)));
  if (number == std::string_view::npos) return std::nullopt;
  return static_cast<int>(number);
}

// The entry of a folder that has this name in any case. New files get lower-case names.
fs::path Entry(const fs::path& folder, const std::string& name) {
  const std::string wanted = LowerCase(name);
  std::error_code ignored;
  // The folder is searched only when the lower-case name is absent. With the error code, a folder
  // that cannot be opened gives an empty listing instead of an exception.
  if (!fs::exists(folder / wanted, ignored)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
      if (LowerCase(entry.path().filename().string()) == wanted) return entry.path();
    }
  }
  return folder / wanted;
}

}  // namespace

Drives::Drives(HostFolders folders) : folders_(std::move(folders)) {}

std::string Drives::GetDir() const {
  std::string directory;
  for (const std::string& name : directories_[current_]) {
    directory += (directory.empty() ? "" : "\\") + name;
  }
  return directory;
}

bool Drives::SelectDrive(std::string_view drive) {
  if (drive.empty()) return false;
  current_ = DriveNumber(drive).value_or(current_);
  return true;
}

int Drives::ChangeDirectory(std::string_view path) {
  const std::optional<Place> place = Parse(path);
  if (!place) return kPathNotFound;
  // The root has no host path and would fail IsDirectory, so it is let through by its empty list
  // of names.
  if (!place->names.empty() && !IsDirectory(*place)) return kPathNotFound;
  // Sets the directory of the drive named in the path, without making that drive the current one.
  directories_[place->drive] = place->names;
  return 0;
}

std::optional<fs::path> Drives::HostPath(std::string_view path) const {
  const std::optional<Place> place = Parse(path);
  return place ? HostPath(*place) : std::nullopt;
}

bool Drives::IsDirectory(std::string_view path) const {
  const std::optional<Place> place = Parse(path);
  return place && IsDirectory(*place);
}

bool Drives::IsOnDisc(std::string_view path) const {
  const std::optional<Place> place = Parse(path);
  return place && place->drive != kDataDrive && HostPath(*place);
}

bool Drives::IsDirectory(const Place& place) const {
  const std::optional<fs::path> folder = HostPath(place);
  std::error_code ignored;
  return folder && fs::is_directory(*folder, ignored);
}

std::optional<Drives::Place> Drives::Parse(std::string_view path) const {
  path = path.substr(0, std::min(kLongestPath, path.find('\0')));
  if (path.empty()) return std::nullopt;

  Place place{.drive = current_};
  if (path.size() >= 2 && path[1] == ':') {
    const std::optional<int> drive = DriveNumber(path);
    if (!drive) return std::nullopt;
    place.drive = *drive;
    path.remove_prefix(2);
  }
  // Without a leading separator the path continues from its drive's own directory: with C in KRAV,
  // "C:SAVE" gives KRAV, SAVE.
  if (path.find_first_of("\\/") != 0) place.names = directories_[place.drive];

  while (!path.empty()) {
    const std::string_view name = path.substr(0, path.find_first_of("\\/"));
    // The last name has no separator after it, so the step is limited to what remains.
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == "..") {
      if (place.names.empty()) return std::nullopt;
      place.names.pop_back();
    } else if (!name.empty() && name != ".") {
      place.names.push_back(UpperCase(name));
    }
  }
  return place;
}

std::optional<fs::path> Drives::HostPath(const Place& place) const {
  // The leading KRAV stands for the host folder itself and is dropped: "C:\KRAV\SAVE" becomes the
  // entry "save" in the data folder. A path outside KRAV, the root included, has no host path.
  if (place.names.empty() || place.names.front() != "KRAV") return std::nullopt;
  fs::path path = place.drive == kDataDrive ? folders_.data : folders_.disc;
  for (const std::string& name : std::span(place.names).subspan(1)) path = Entry(path, name);
  return path;
}

}  // namespace krav
