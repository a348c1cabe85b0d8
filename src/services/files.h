// Files, by the paths that programs use. A file is read or written whole, and a write that fails
// leaves the old one as it was.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"
#include "platform/fatal_error.h"
#include "platform/host_files.h"
#include "services/chain_state.h"

namespace krav {

class Files {
 public:
  Files(const Drives& drives, const ChainState& state) : drives_(drives), state_(state) {}

  // Extensions are given with their dot.
  std::string DataFilePath(std::string_view stem, std::string_view extension) const;
  std::string PlayerFilePath(int playerNumber, std::string_view extension) const;
  // Of the selected player.
  std::string PlayerFilePath(std::string_view extension) const;
  int selectedPlayer() const { return state_.playerNumber; }
  std::string WorkFilePath(std::string_view stem) const;
  std::string ImageFilePath(std::string_view stem) const;
  // In the first media directory if the file is there, else in the second.
  std::string MediaFilePath(std::string_view name) const;
  // What to add to the message for a file of the media that is in neither.
  std::string NotInMedia() const;

  // Throws for anything but a readable file that is in the place of one.
  bool FileExists(std::string_view path) const;
  bool DirectoryExists(std::string_view path) const { return drives_.IsDirectory(path); }
  bool HoldsPrograms(std::string_view directory) const { return drives_.HoldsPrograms(directory); }
  // These throw FileError.
  std::string ReadFile(std::string_view path) const;
  void WriteFile(std::string_view path, std::string_view bytes);
  // As WriteFile, for a file kept up to date at every move, at the cost of one flush to disc: a
  // kill cannot lose it, but a power cut before the next FlushKept may leave the file as it was
  // before, whole.
  void KeepFile(std::string_view path, std::string_view bytes);
  void DeleteFile(std::string_view path);  // a missing file is no error

  // Makes all the writes and deletions of `changes` one step: even if the process is killed, the
  // next run finds either all of them done or none.
  void Together(const std::function<void()>& changes);
  // Puts every file kept since the last flush on the disc to stay. A hand-over and the end of a run
  // do so.
  void FlushKept();

  // The path as the user knows it, for messages.
  std::string HostName(std::string_view path) const;
  // The error to throw for a file whose contents make no sense.
  FatalError Damaged(std::string_view path, std::string_view reason) const;

 private:
  enum class Lasting { AtOnce, FromTheNextFlush };
  void Change(std::string_view path, std::optional<std::string> bytes,
              Lasting lasting = Lasting::AtOnce);
  bool isDataFile(const std::filesystem::path& file) const;
  // What the step under way has done to a file, if anything.
  const std::optional<std::string>* Staged(const std::filesystem::path& file) const;
  // As RequireFileOrNothing, but once a step for each file.
  bool Check(const std::filesystem::path& file) const;

  const Drives& drives_;
  const ChainState& state_;
  std::optional<FileChanges> staged_;
  mutable std::map<std::filesystem::path, bool> checked_;  // by the step under way
  bool keptSinceFlush_ = false;
};

}  // namespace krav
