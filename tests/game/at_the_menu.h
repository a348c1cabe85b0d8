// A fixture that starts the game as a user does, and can set up players beforehand.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "common/saves/players.h"
#include "support/playthrough.h"

namespace krav::game {

class AtTheMenu : public testing::Test {
 protected:
  void Register(const std::vector<PlayerRecord>& players) { WritePlayers(files, players); }

  // Runs to the first wait after the title.
  Playthrough& Start(ScriptMachine machine = {}, std::vector<std::string> opening = {}) {
    game_.reset();
    return game_.emplace(sandbox, RunOptions{.machine = machine}, std::move(opening));
  }

  Sandbox sandbox;
  Files& files = sandbox.files();

 private:
  std::optional<Playthrough> game_;
};

}  // namespace krav::game
