// Other processes: the real executables, and a display of a test's own to run them on.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace krav {

struct Finished {
  int status = 0;
  std::string output;  // both stdout and stderr
};

// Runs a shell command to its end.
Finished Shell(const std::string& command);
// As one word of a shell command.
std::string Quoted(const std::string& text);

// Asks again and again, for up to a minute, until the answer is yes.
bool Eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds pause = std::chrono::milliseconds(2));

// A shell command in the background. It is killed if it outlives this.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  void Signal(int signal) const;
  // The exit status, or 128 plus the signal that ended it. None if it does not end.
  std::optional<int> Wait();

 private:
  pid_t id_;
  std::optional<int> status_;
};

// An X server without a monitor. While it lives it is this process's DISPLAY.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

 private:
  std::optional<Process> server_;
};

}  // namespace krav
