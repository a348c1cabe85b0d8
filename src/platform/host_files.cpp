#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/fatal_error.h"

namespace krav {
namespace {

namespace fs = std::filesystem;

// Changes are gathered in the first folder. Renaming it to the second is what commits them.
constexpr std::string_view kPendingFolder = ".pending";
constexpr std::string_view kCommittedFolder = ".committed";
constexpr std::string_view kDeletionMark = ".deleted";

// Nothing of the game's is nearly this large.
constexpr std::size_t kLargestFile = 16 << 20;

// A save is first written to its name followed by a tag of this many hexadecimal digits and this
// ending.
constexpr std::size_t kTagDigits = 8;
constexpr std::string_view kTemporaryEnding = ".tmp";

[[noreturn]] void Fail(std::string_view verb, const fs::path& file, int code = errno) {
  throw FileError("Cannot " + std::string(verb) + " " + file.string() + ": " + std::strerror(code),
                  code);
}

[[noreturn]] void NotAFile(const fs::path& file, const struct stat& entry) {
  const char* what = S_ISDIR(entry.st_mode)    ? "it is a directory"
                     : S_ISFIFO(entry.st_mode) ? "it is a pipe"
                     : S_ISLNK(entry.st_mode)  ? "it is a link to nothing"
                                               : "it is not a plain file";
  throw FileError(file.string() + " is damaged: " + what, EINVAL);
}

class Descriptor {
 public:
  Descriptor(const fs::path& file, int flags)
      : number_(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  int number() const { return number_; }

 private:
  int number_;
};

// Returns the size of the file.
std::size_t RequirePlainFile(const Descriptor& open, const fs::path& file) {
  struct stat entry {};
  if (fstat(open.number(), &entry) != 0) Fail("read", file);
  if (!S_ISREG(entry.st_mode)) NotAFile(file, entry);
  return static_cast<std::size_t>(entry.st_size);
}

// Returns 0, or what went wrong. The file must not be there yet, not even as a link.
int WriteAndFlush(const fs::path& file, std::string_view bytes) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  if (out.number() < 0) return errno;
  while (!bytes.empty()) {
    const ssize_t written = write(out.number(), bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(written);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return fsync(out.number()) == 0 ? 0 : errno;
}

// A tag that no other save of this run has used, and unlikely for any other run.
std::string NewTag() {
  static std::atomic<std::uint32_t> next = std::random_device()();
  char digits[kTagDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(next.fetch_add(1)));
  return digits;
}

// Writes a new temporary file beside `file`. Gives its name, and 0 or what went wrong.
std::pair<fs::path, int> WriteTemporary(const fs::path& file, std::string_view bytes) {
  constexpr int kTries = 100;
  fs::path temporary;
  int error = EEXIST;
  for (int tried = 0; tried < kTries && error == EEXIST; ++tried) {
    temporary = file.string() + "." + NewTag() + std::string(kTemporaryEnding);
    error = WriteAndFlush(temporary, bytes);
  }
  return {temporary, error};
}

// A file that a save left behind, such as "player1.br.0a1b2c3d.tmp", or "player1.br.tmp" from
// before saves were tagged. Gives the name of the save, or nothing.
std::optional<std::string> SavedName(std::string name) {
  if (!name.ends_with(kTemporaryEnding)) return std::nullopt;
  name.resize(name.size() - kTemporaryEnding.size());
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && name.size() - dot - 1 == kTagDigits &&
      name.find_first_not_of("0123456789abcdef", dot + 1) == std::string::npos) {
    name.resize(dot);
  }
  return name;
}

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path DataFolder() {
  if (fs::path own = FromEnvironment("KRAV_DATA"); !own.empty()) return own;
  if (fs::path shared = FromEnvironment("XDG_DATA_HOME"); !shared.empty()) return shared / "krav";
  return FromEnvironment("HOME") / ".local/share/krav";
}

// Moves the changes of a committed step, as they lie in its folder, into place, and lets the step
// go.
void ApplyCommitted(const fs::path& folder, const std::vector<fs::path>& changes) {
  for (const fs::path& change : changes) {
    if (change.extension() == kDeletionMark) {
      DeleteHostFile(folder / change.stem());
    } else if (rename(change.c_str(), (folder / change.filename()).c_str()) != 0) {
      Fail("write", folder / change.filename());
    }
  }
  // A mark may go only once its file's deletion is on the disc, or a power cut could keep the file
  // with nothing left to say that it goes.
  FlushHostFolder(folder);
  for (const fs::path& change : changes) {
    if (change.extension() == kDeletionMark) DeleteHostFile(change);
  }
  rmdir((folder / kCommittedFolder).c_str());
  FlushHostFolder(folder);
}

}  // namespace

HostFolders DefaultHostFolders() {
  std::error_code ignored;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ignored);
  return {.data = DataFolder(), .disc = executable.parent_path().parent_path() / "lib/krav"};
}

bool RequireFileOrNothing(const fs::path& file) {
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);
  const int error = errno;
  if (in.number() >= 0) {
    RequirePlainFile(in, file);
    return true;
  }
  struct stat entry {};
  if (lstat(file.c_str(), &entry) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    Fail("open", file, error);
  }
  if (S_ISLNK(entry.st_mode) && error == ENOENT) NotAFile(file, entry);
  Fail("open", file, error);
}

std::string ReadHostFile(const fs::path& file) {
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);
  if (in.number() < 0) Fail("open", file);
  const std::size_t size = RequirePlainFile(in, file);
  std::string bytes;
  bytes.reserve(std::min(size, kLargestFile) + 1);
  char block[1 << 16];
  while (const ssize_t count = read(in.number(), block, sizeof block)) {
    if (count > 0) bytes.append(block, count);
    if (count < 0 && errno != EINTR) Fail("read", file);
    if (bytes.size() > kLargestFile) Fail("read", file, EFBIG);
  }
  return bytes;
}

void WriteHostFile(const fs::path& file, std::string_view bytes) {
  KeepHostFile(file, bytes);
  FlushHostFolder(file.parent_path());
}

void KeepHostFile(const fs::path& file, std::string_view bytes) {
  auto [temporary, error] = WriteTemporary(file, bytes);
  if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Fail("write", file, error);
  }
}

void FlushHostFolder(const fs::path& folder) {
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.number() >= 0) fsync(directory.number());
}

void DeleteHostFile(const fs::path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("delete", file);
}

void CommitChanges(const fs::path& folder, const FileChanges& changes) {
  if (changes.empty()) return;
  const fs::path pending = folder / kPendingFolder;
  std::error_code error;
  if (mkdir(pending.c_str(), 0777) != 0) {
    // Whatever lies there is the rest of a step that failed, or not the game's at all.
    fs::remove_all(pending, error);
    if (mkdir(pending.c_str(), 0777) != 0) Fail("write", folder / changes.begin()->first);
  }

  const fs::path committed = folder / kCommittedFolder;
  std::vector<fs::path> laid;
  for (const auto& [name, bytes] : changes) {
    const std::string laidAs = bytes ? name : name + std::string(kDeletionMark);
    if (const int code = WriteAndFlush(pending / laidAs, bytes.value_or(""))) {
      fs::remove_all(pending, error);
      Fail("write", folder / name, code);
    }
    laid.push_back(committed / laidAs);
  }
  FlushHostFolder(pending);
  if (rename(pending.c_str(), committed.c_str()) != 0) Fail("write", pending);
  FlushHostFolder(folder);
  ApplyCommitted(folder, laid);
}

void FinishInterruptedChanges(const fs::path& folder) {
  const fs::path committed = folder / kCommittedFolder;
  std::error_code ignored;
  fs::remove_all(folder / kPendingFolder, ignored);

  struct stat entry {};
  if (lstat(committed.c_str(), &entry) != 0) return;
  if (!S_ISDIR(entry.st_mode)) NotAFile(committed, entry);
  const std::vector<fs::path> changes(fs::directory_iterator(committed, ignored), {});
  for (const fs::path& change : changes) {
    if (lstat(change.c_str(), &entry) != 0) Fail("read", change);
    if (!S_ISREG(entry.st_mode)) NotAFile(change, entry);
  }
  ApplyCommitted(folder, changes);
}

void RemoveLeftoverTemporaries(const fs::path& folder,
                               const std::function<bool(std::string_view)>& isSaved) {
  std::error_code ignored;
  const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder, ignored), {});
  for (const fs::directory_entry& entry : entries) {
    const std::optional<std::string> saved = SavedName(entry.path().filename());
    if (saved && isSaved(*saved) && entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) {
      DeleteHostFile(entry.path());
    }
  }
}

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) Fail("create", folder, error.value());
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) Fail("open", folder);
  // A file system that cannot lock at all is no reason not to play.
  held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

FolderLock::~FolderLock() { close(descriptor_); }

}  // namespace krav
