// The error that ends a run. Its message is shown in the window and printed on stderr.
#pragma once

#include <stdexcept>

namespace krav {

class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be read or written. The message names it as the host does.
class FileError : public FatalError {
 public:
  FileError(const std::string& message, int code) : FatalError(message), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace krav
