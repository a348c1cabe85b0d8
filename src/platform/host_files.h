// Files of the host, read whole and replaced whole. Failures are thrown as FileError.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/drives.h"

namespace krav {

// The data directory from the environment, and the disc from the running executable.
HostFolders DefaultHostFolders();

// Whether a readable file is there; false when nothing at all is. Anything else, such as a
// directory, a pipe or a link to nothing, is thrown as damage.
bool RequireFileOrNothing(const std::filesystem::path& file);
// Only ever reads a plain file.
std::string ReadHostFile(const std::filesystem::path& file);
// Writes to a temporary file of its own beside it, flushes, renames, and flushes the folder.
void WriteHostFile(const std::filesystem::path& file, std::string_view bytes);
// The same, without the flush of the folder. The new file reaches the kernel at once, and whole,
// so a kill cannot lose it; a power cut may yet find the file as it was before, until the folder is
// flushed.
void KeepHostFile(const std::filesystem::path& file, std::string_view bytes);
// So that the renames in it outlast a power cut.
void FlushHostFolder(const std::filesystem::path& folder);
void DeleteHostFile(const std::filesystem::path& file);

// New contents by file name, or none for a file that is to go.
using FileChanges = std::map<std::string, std::optional<std::string>>;

// Changes several files of a folder in one step: the changes are first laid down beside them, and
// a run that dies after that is completed by the next.
void CommitChanges(const std::filesystem::path& folder, const FileChanges& changes);
void FinishInterruptedChanges(const std::filesystem::path& folder);
// Deletes the temporary files that saves of the files named by `isSaved` left when they were cut
// short. Nothing else may be writing to the folder.
void RemoveLeftoverTemporaries(const std::filesystem::path& folder,
                               const std::function<bool(std::string_view)>& isSaved);

// Creates a folder if need be and keeps other copies of the game out of it.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // False when another copy got there first.
  bool held() const { return held_; }

 private:
  int descriptor_ = -1;
  bool held_ = false;
};

}  // namespace krav
