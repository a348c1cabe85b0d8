// A fixture for a player on a trip, who may play a tournament over several runs.
#pragma once

#include <gmock/gmock.h>

#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "support/main_menu.h"
#include "support/tournament_files.h"

namespace krav {

class InATournament : public testing::Test {
 protected:
  // Closes the window on any earlier run.
  Playthrough& Start(std::string program) {
    game_.reset();
    return game_.emplace(saved.sandbox(), RunOptions{.start = std::move(program)});
  }

  // From the title screen.
  Playthrough& Resume() {
    Playthrough& game = Start("");
    PlayAs(game, "Player One");
    return game;
  }

  void ExpectSettled(GameCode game, Money won) {
    const GameTotal total = ReadLifetimeTotals(saved.files())[game];
    EXPECT_EQ(ReadSavedBankroll(saved.files()), TournamentFiles::kBankroll + won);
    EXPECT_EQ(total.timeOrEntries, 1);
    EXPECT_EQ(total.wonLost, won);
    for (const char* file : {"player1.wce", "player1.sat", "tempfile"}) {
      EXPECT_FALSE(saved.sandbox().has(file)) << file;
    }
  }

  TournamentFiles saved;

 private:
  std::optional<Playthrough> game_;
};

}  // namespace krav
