// A player at a coin machine, who knows only what its screen shows.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "common/machines/cabinet.h"
#include "common/saves/game_result.h"
#include "support/selector.h"
#include "support/shown_number.h"

namespace krav {

using selector::kCancel;
using selector::kMinimum;
using selector::kOk;

// Tests act through Do, Click and Select, which read the meters again after each move. A command
// given to the game directly leaves credits and coinsBet as they were after the last of these
// calls.
class AtAMachine : public testing::Test {
 protected:
  // Without the casino the run stops at the hand-over, with the result still unread.
  AtAMachine() { sandbox.RemoveFromDisc("casino.chn"); }

  void SitDown(const CabinetStyle& cabinet, const RunOptions& options) {
    // The style has to be set before ReadMeters runs, since it tells where on the screen the two
    // meters are.
    style = &cabinet;
    game.reset();
    game.emplace(sandbox, options);
    ReadMeters();
  }

  void Do(const std::string& command) {
    game->Command(command);
    ReadMeters();
  }
  void Click(Point at) {
    game->Click(at);
    ReadMeters();
  }
  void Select(Point button) { Click(selector::PlaceOf(*game, button)); }

  bool offersBuyIn() const { return game->saw("SELECT AMOUNT TO BUY-IN"); }
  bool hasLeft() const { return game->saw("casino"); }
  Money bankroll() { return game->state().bankroll; }
  std::optional<GameResult> result() { return ReadGameResult(game->services().files); }

  Sandbox sandbox;
  std::optional<Playthrough> game;
  const CabinetStyle* style = nullptr;
  int credits = 0;
  int coinsBet = 0;

 private:
  // Goes through the texts drawn in the last move and keeps the last number written inside each
  // meter's window. A meter that was not redrawn keeps its earlier value.
  void ReadMeters() {
    for (const Happening& it : game->happenings()) {
      if (it.kind != Happening::Kind::Text) continue;
      if (style->creditMeter.window.contains(it.at)) credits = NumberIn(it.name);
      if (style->betMeter.window.contains(it.at)) coinsBet = NumberIn(it.name);
    }
  }
};

}  // namespace krav
