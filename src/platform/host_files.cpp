#include "platform/host_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

[[noreturn]] void Fail(std::string_view verb, const fs::path& file, int code = errno) {
  throw FileError("Cannot " + std::string(verb) + " " + file.string() + ": " + std::strerror(code),
                  code);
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

// Returns 0, or what went wrong.
int WriteAndFlush(const fs::path& file, std::string_view bytes) {
  const Descriptor out(file, O_WRONLY | O_CREAT | O_TRUNC);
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

fs::path FromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path DataFolder() {
  if (fs::path own = FromEnvironment("KRAV_DATA"); !own.empty()) return own;
  if (fs::path shared = FromEnvironment("XDG_DATA_HOME"); !shared.empty()) return shared / "krav";
  return FromEnvironment("HOME") / ".local/share/krav";
}

}  // namespace

HostFolders DefaultHostFolders() {
  std::error_code ignored;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ignored);
  return {.data = DataFolder(), .disc = executable.parent_path().parent_path() / "lib/krav"};
}

bool IsHostFile(const fs::path& file) {
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

std::string ReadHostFile(const fs::path& file) {
  const Descriptor in(file, O_RDONLY | O_NONBLOCK);
  if (in.number() < 0) Fail("open", file);
  std::string bytes;
  char block[1 << 16];
  while (const ssize_t count = read(in.number(), block, sizeof block)) {
    if (count > 0) bytes.append(block, count);
    if (count < 0 && errno != EINTR) Fail("read", file);
    if (bytes.size() > kLargestFile) Fail("read", file, EFBIG);
  }
  return bytes;
}

void WriteHostFile(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = file.string() + ".tmp";
  int error = WriteAndFlush(temporary, bytes);
  if (error == 0 && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    Fail("write", file, error);
  }
}

void DeleteHostFile(const fs::path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) Fail("delete", file);
}

void CommitChanges(const fs::path& folder, const FileChanges& changes) {
  if (changes.empty()) return;
  const fs::path pending = folder / kPendingFolder;
  std::error_code error;
  fs::create_directory(pending, error);
  if (error) Fail("write", folder / changes.begin()->first, error.value());

  for (const auto& [name, bytes] : changes) {
    const std::string laidAs = bytes ? name : name + std::string(kDeletionMark);
    if (const int code = WriteAndFlush(pending / laidAs, bytes.value_or(""))) {
      fs::remove_all(pending, error);
      Fail("write", folder / name, code);
    }
  }
  if (rename(pending.c_str(), (folder / kCommittedFolder).c_str()) != 0) Fail("write", pending);
  FinishInterruptedChanges(folder);
}

void FinishInterruptedChanges(const fs::path& folder) {
  const fs::path committed = folder / kCommittedFolder;
  std::error_code ignored;
  fs::remove_all(folder / kPendingFolder, ignored);

  const std::vector<fs::path> changes(fs::directory_iterator(committed, ignored), {});
  for (const fs::path& change : changes) {
    if (change.extension() == kDeletionMark) {
      DeleteHostFile(folder / change.stem());
      DeleteHostFile(change);
    } else if (rename(change.c_str(), (folder / change.filename()).c_str()) != 0) {
      Fail("write", folder / change.filename());
    }
  }
  fs::remove(committed, ignored);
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
