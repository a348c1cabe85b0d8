#include "platform/module.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "platform/fatal_error.h"
#include "platform/host_files.h"

namespace krav {
namespace {

// The system's loader maps a file that was cut short and then crashes on it. A whole one ends with
// its table of sections.
bool IsWhole(const std::string& bytes) {
  ElfW(Ehdr) header;
  if (bytes.size() < sizeof header || !bytes.starts_with(ELFMAG)) return false;
  std::memcpy(&header, bytes.data(), sizeof header);
  return header.e_shoff + std::size_t{header.e_shnum} * header.e_shentsize <= bytes.size();
}

}  // namespace

Module::Module(const std::filesystem::path& file, const char* entryName) {
  if (!IsWhole(ReadHostFile(file))) throw FatalError(file.string() + " is damaged");
  handle_ = dlopen(std::filesystem::absolute(file).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) throw FatalError("Cannot load " + file.string() + ": " + dlerror());
  entry_ = dlsym(handle_, entryName);
  if (!entry_) {
    dlclose(handle_);
    throw FatalError(file.string() + " is not one of the game's programs");
  }
}

Module::~Module() { dlclose(handle_); }

}  // namespace krav
