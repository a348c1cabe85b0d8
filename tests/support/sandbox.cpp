/*
 * Gives a test a folder of its own for saves, and lets it alter the game's disc without touching
 * the built one. The disc is shared until the first change, when a tree of links to its files
 * takes its place under root_.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/host_files.h"

namespace krav {

namespace fs = std::filesystem;

namespace {

fs::path NewFolder(const fs::path& parent) {
  std::string name = parent / "krav-test-XXXXXX";
  // Replaces the six X's in place, so name then holds the real folder.
  if (!mkdtemp(name.data())) throw std::runtime_error("Cannot create " + name);
  return name;
}

}  // namespace

fs::path InMemory() {
  return fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
}

// The blank and the capital are there on purpose.
Sandbox::Sandbox(const fs::path& parent)
    : root_(NewFolder(parent)),
      folders_{.data = root_ / "My Saves", .disc = KRAV_BUILD "/lib/krav"} {
  fs::create_directory(folders_.data);
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  // Removes links without following them, and reports errors through the code because a destructor
  // must not throw.
  fs::remove_all(root_, ignored);
}

bool Sandbox::has(std::string_view name) const { return fs::exists(folders_.data / name); }

std::string Sandbox::Read(std::string_view name) const {
  return ReadHostFile(folders_.data / name);
}

void Sandbox::Write(std::string_view name, std::string_view bytes) const {
  WriteHostFile(folders_.data / name, bytes);
}

void Sandbox::RemoveFromDisc(std::string_view name) {
  if (const fs::path own = root_ / "disc"; folders_.disc != own) {
    fs::create_directory(own);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folders_.disc)) {
      const fs::path twin = own / entry.path().lexically_relative(folders_.disc);
      if (entry.is_directory()) {
        // A folder is visited before its contents, so each link finds its parent made.
        fs::create_directory(twin);
      } else {
        fs::create_symlink(entry, twin);
      }
    }
    folders_.disc = own;
  }
  fs::remove_all(folders_.disc / name);
}

void Sandbox::WriteToDisc(std::string_view name, std::string_view bytes) {
  // Writing through the link would change the shared file, so it goes first.
  RemoveFromDisc(name);
  fs::create_directories((folders_.disc / name).parent_path());
  WriteHostFile(folders_.disc / name, bytes);
}

}  // namespace krav
