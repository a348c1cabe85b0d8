// The resident layer with no program running, for tests that call a routine directly. Should the
// routine wait for the player, it gets the commands given here, and then the window is closed.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "script/script_run.h"
#include "support/sandbox.h"

namespace krav {

class Workbench : private Script {
 public:
  // ChainState is filled as for a started program.
  explicit Workbench(RunOptions options = {}) : run_(sandbox.folders(), std::move(options), *this) {
    run_.Prepare();
  }

  Services& services() { return run_.services(); }

  Sandbox sandbox;
  std::deque<std::string> commands;
  std::vector<Happening> happenings;

 private:
  std::optional<std::string> NextCommand() override {
    if (commands.empty()) return std::nullopt;
    std::string command = std::move(commands.front());
    commands.pop_front();
    return command;
  }
  void Note(const Happening& happening) override { happenings.push_back(happening); }

  ScriptRun run_;
};

}  // namespace krav
