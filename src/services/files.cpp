/*
 * Turns program paths into host files and carries out reads, writes and deletions on them. Outside
 * Together, a change goes to the disc at once. Inside it, changes collect in staged_ by file name,
 * reads and existence checks look there first, and the whole set is committed when the outermost
 * call ends. Changes are accepted only for files directly in the data folder.
 */
#include "services/files.h"

#include <cerrno>
#include <utility>

namespace krav {
namespace {

std::string Join(std::string_view directory, std::string_view name) {
  const bool needsBackslash = !directory.empty() && !directory.ends_with('\\');
  return std::string(directory) + (needsBackslash ? "\\" : "") + std::string(name);
}

}  // namespace

std::string Files::DataFilePath(std::string_view stem, std::string_view extension) const {
  return Join(state_.dataDir, stem).append(extension);
}

std::string Files::PlayerFilePath(int playerNumber, std::string_view extension) const {
  return DataFilePath("player" + std::to_string(playerNumber), extension);
}

std::string Files::PlayerFilePath(std::string_view extension) const {
  return PlayerFilePath(selectedPlayer(), extension);
}

std::string Files::WorkFilePath(std::string_view stem) const { return DataFilePath(stem, ""); }

std::string Files::ImageFilePath(std::string_view stem) const {
  return MediaFilePath(Join("pictures", stem) + ".img");
}

std::string Files::MediaFilePath(std::string_view name) const {
  std::string first = Join(state_.mediaDir1, name);
  // With two equal directories there is nothing to choose, so the disc is not asked. A file found
  // in neither yields the path in the second.
  if (state_.mediaDir1 == state_.mediaDir2 || FileExists(first)) return first;
  return Join(state_.mediaDir2, name);
}

std::string Files::NotInMedia() const {
  return "(in neither media directory that " + HostName(DataFilePath("krav", ".dir")) + " names)";
}

bool Files::FileExists(std::string_view path) const {
  const auto file = drives_.HostPath(path);
  if (!file) return false;
  const auto* staged = Staged(*file);
  // A staged file exists if it has bytes; a staged deletion hides the file still on the disc.
  return staged ? staged->has_value() : Check(*file);
}

bool Files::Check(const std::filesystem::path& file) const {
  if (!staged_) return RequireFileOrNothing(file);
  if (const auto known = checked_.find(file); known != checked_.end()) return known->second;
  // The right side is evaluated first, so if it throws, no answer is remembered for this file.
  return checked_[file] = RequireFileOrNothing(file);
}

std::string Files::ReadFile(std::string_view path) const {
  if (const auto file = drives_.HostPath(path)) {
    const auto* staged = Staged(*file);
    if (!staged) return ReadHostFile(*file);
    if (*staged) return **staged;
  }
  throw FileError("Cannot open " + HostName(path) + ": No such file or directory", ENOENT);
}

void Files::WriteFile(std::string_view path, std::string_view bytes) {
  Change(path, std::string(bytes));
}

void Files::KeepFile(std::string_view path, std::string_view bytes) {
  Change(path, std::string(bytes), Lasting::FromTheNextFlush);
}

void Files::DeleteFile(std::string_view path) {
  // Within a step this also sees a file that was only staged so far, and the deletion then
  // replaces its bytes.
  if (FileExists(path)) Change(path, std::nullopt);
}

void Files::Together(const std::function<void()>& changes) {
  // A nested call joins the step under way: its changes are committed with the outer ones, not on
  // their own.
  if (staged_) return changes();
  staged_.emplace();
  try {
    changes();
  } catch (...) {
    // Dropping the staged changes is enough to undo the step, since none of them has reached the
    // disc.
    staged_.reset();
    checked_.clear();
    throw;
  }
  checked_.clear();
  // The step is closed before the commit, so even if that throws, later reads and writes do not
  // see stale staged changes.
  const FileChanges staged = *std::exchange(staged_, std::nullopt);
  CommitChanges(drives_.folders().data, staged);
  // A commit flushes the folder, and with it every rename made in it before.
  if (!staged.empty()) keptSinceFlush_ = false;
}

void Files::FlushKept() {
  if (std::exchange(keptSinceFlush_, false)) FlushHostFolder(drives_.folders().data);
}

std::string Files::HostName(std::string_view path) const {
  const auto file = drives_.HostPath(path);
  return file ? file->string() : std::string(path);
}

FatalError Files::Damaged(std::string_view path, std::string_view reason) const {
  return FatalError(HostName(path) + " is damaged: " + std::string(reason));
}

void Files::Change(std::string_view path, std::optional<std::string> bytes, Lasting lasting) {
  const auto file = drives_.HostPath(path);
  // A path with no host file is refused as well, and testing that first keeps the dereference
  // valid.
  if (!file || !isDataFile(*file)) {
    throw FileError("Cannot write " + HostName(path) + ": not in the data directory", EROFS);
  }
  // Whatever odd thing lies in the file's place is damage, and is neither replaced nor deleted.
  Check(*file);
  // Inside a step `lasting` plays no part, and a later change to the same file replaces the
  // earlier one. No bytes means a deletion.
  if (staged_) {
    (*staged_)[file->filename()] = std::move(bytes);
  } else if (bytes && lasting == Lasting::FromTheNextFlush) {
    KeepHostFile(*file, *bytes);
    keptSinceFlush_ = true;
  } else if (bytes) {
    WriteHostFile(*file, *bytes);
    keptSinceFlush_ = false;
  } else {
    DeleteHostFile(*file);
  }
}

bool Files::isDataFile(const std::filesystem::path& file) const {
  // Rebuilding the path from its last part means that a file in a subfolder does not match.
  return file == drives_.folders().data / file.filename();
}

// Null means that the step has not touched the file, so the disc decides. A pointer to an empty
// optional means deleted, and one to bytes means written.
const std::optional<std::string>* Files::Staged(const std::filesystem::path& file) const {
  if (!staged_ || !isDataFile(file)) return nullptr;
  const auto change = staged_->find(file.filename());
  return change == staged_->end() ? nullptr : &change->second;
}

}  // namespace krav
