// A program file, loaded into the running process.
#pragma once

#include <filesystem>

namespace krav {

class Module {
 public:
  // Throws a FatalError that names the file if it is missing, damaged or lacks the entry point.
  Module(const std::filesystem::path& file, const char* entryName);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;
  ~Module();

  template <typename Function>
  Function* entry() const {
    return reinterpret_cast<Function*>(entry_);
  }

 private:
  void* handle_ = nullptr;
  void* entry_ = nullptr;
};

}  // namespace krav
