/*
 * Starts commands through a shell and turns the way they end into one number. Process reaps its
 * child just once, in Wait or in the destructor, and status_ records that Wait has done so.
 * VirtualDisplay is built on it, and learns its display number through a pipe.
 */
#include "support/process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

namespace krav {
namespace {

int StatusOf(int waited) {
  // A process ended by SIGKILL, signal 9, gives 137.
  return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

}  // namespace

Finished Shell(const std::string& command) {
  // The braces make the redirection cover the whole command, not just its last part.
  FILE* pipe = popen(("{ " + command + "; } 2>&1").c_str(), "r");
  if (!pipe) throw std::runtime_error("Cannot run " + command);
  Finished finished;
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) finished.output += static_cast<char>(byte);
  finished.status = StatusOf(pclose(pipe));
  return finished;
}

std::string Quoted(const std::string& text) {
  std::string word = "'";
  // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
  for (const char c : text) word += c == '\'' ? "'\\''" : std::string(1, c);
  return word + "'";
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 1min;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(pause);
  }
  return true;
}

Process::Process(const std::string& command) {
  // With exec the command takes the place of bash, so id_ is its own and signals reach it
  // directly.
  const std::string line = "exec " + command;
  id_ = fork();
  if (id_ < 0) throw std::runtime_error("Cannot run " + command);
  if (id_ == 0) {
    // An ignored signal stays ignored across exec, so the child could otherwise be deaf to SIGINT.
    std::signal(SIGINT, SIG_DFL);
    execlp("bash", "bash", "-c", line.c_str(), nullptr);
    _exit(127);
  }
}

Process::~Process() {
  // Once reaped, the id may belong to another process.
  if (status_) return;
  Signal(SIGKILL);
  waitpid(id_, nullptr, 0);
}

void Process::Signal(int signal) const { kill(id_, signal); }

std::optional<int> Process::Wait() {
  Eventually([this] {
    int waited = 0;
    if (!status_ && waitpid(id_, &waited, WNOHANG) == id_) status_ = StatusOf(waited);
    return status_.has_value();
  });
  return status_;
}

VirtualDisplay::VirtualDisplay() {
  // The server picks a free number, and writes it to the pipe once it is ready.
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot make a pipe");
  server_.emplace("Xvfb -displayfd " + std::to_string(ends[1]) +
                  " -screen 0 1600x1200x24 -nolisten tcp -noreset >/dev/null 2>&1");
  // While this end stayed open here, a server that died early would leave the read below waiting
  // forever.
  close(ends[1]);
  std::string display = ":";
  for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
  close(ends[0]);
  if (display == ":") throw std::runtime_error("Xvfb did not start");
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
}

VirtualDisplay::~VirtualDisplay() {
  server_->Signal(SIGTERM);
  server_->Wait();
}

}  // namespace krav
