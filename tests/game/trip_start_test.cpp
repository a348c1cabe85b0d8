#include "common/saves/game_result.h"
#include "common/saves/lifetime.h"
#include "common/saves/sound_settings.h"
#include "game/at_the_menu.h"

namespace krav::game {
namespace {

using testing::ElementsAre;

class TripStart : public AtTheMenu {
 protected:
  TripStart() {
    Register({{"Ann", "Lee"}, {"Bob", "Ray", "", "Reno", "Nevada"}});
    // The reading room waits at once and changes nothing, so it stands in for what comes next.
    const std::string idler = files.ReadFile("D:\\KRAV\\books.chn");
    for (const char* name : {"casino.chn", "status.chn", "qualifr.chn"}) {
      sandbox.WriteToDisc(name, idler);
    }
  }

  void SaveBankrollOf300() { sandbox.Write("player2.br", {"\x2C\x01\0\0", 4}); }

  // Selects Bob. The clicks come so many ticks later.
  Playthrough& Select(const std::vector<int>& clicks = {}) {
    Playthrough& game = Start();
    game.ClickText("Select Player");
    for (const int tick : clicks) game.Command("after " + std::to_string(tick) + " click 1 1");
    game.Type("2");
    return game;
  }
};

TEST_F(TripStart, ANewcomerHearsTheStoryFliesAndLandsWithTheStartingCash) {
  Playthrough& game = Select();
  EXPECT_TRUE(game.saw("hitch-hiking back home to Reno, Nevada."));
  EXPECT_EQ(sandbox.Read("player2.vok"), std::string(128, '\0'));
  game.Press("enter");

  EXPECT_TRUE(game.saw("Good luck at the tables"));
  EXPECT_TRUE(game.heard("airout1"));
  EXPECT_FALSE(game.heard("Huh"));
  EXPECT_THAT(game.programs(), ElementsAre("game", "airport", "casino"));
  EXPECT_EQ(game.state().playerNumber, 2);
  EXPECT_EQ(game.state().bankroll, 5000);
  EXPECT_FALSE(game.state().musicPlaying);
}

TEST_F(TripStart, AReturningPlayerKeepsTheirMoneyAndMaySkipEveryScene) {
  SaveBankrollOf300();
  WriteSoundSettings(files, 2, {SoundsMode::PcSpeaker, 0});
  Playthrough& game = Select({5, 25, 26, 27, 28, 29, 32, 36, 50});

  EXPECT_FALSE(game.saw("hitch-hiking"));
  EXPECT_TRUE(game.saw("Good luck at the tables"));
  EXPECT_FALSE(game.heard("airout1"));
  EXPECT_LT(std::ranges::count(game.happenings(), "plane_w", &Happening::name), 20);
  EXPECT_EQ(game.program(), "casino");
  EXPECT_EQ(game.state().bankroll, 300);
  EXPECT_FALSE(game.state().digitizedActive);
}

TEST_F(TripStart, ATripIsResumedInItsTournamentOrElseInTheCasino) {
  SaveBankrollOf300();
  sandbox.Write("player2.gam", "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
  EXPECT_THAT(Select().programs(), ElementsAre("game", "casino"));
  sandbox.Write("player2.wce", "");
  EXPECT_THAT(Select().programs(), ElementsAre("game", "status"));
  sandbox.Write("player2.sat", "");
  EXPECT_THAT(Select().programs(), ElementsAre("game", "qualifr"));

  sandbox.RemoveFromDisc("qualifr.chn");
  sandbox.RemoveFromDisc("status.chn");
  EXPECT_THAT(Select().programs(), ElementsAre("game", "casino"));
}

// A run that stopped at Ann's table left her result. Bob is chosen next: Ann gets the visit, its
// money as the result carries it or else as her saved bankroll holds it already, and Bob neither
// it nor a summary.
TEST_F(TripStart, AStoppedGamesResultIsCountedForThePlayerWhoPlayedIt) {
  SaveBankrollOf300();
  for (const char* trip : {"player1.gam", "player2.gam"}) {
    sandbox.Write(trip, "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
  }
  const std::pair<std::optional<Money>, std::string> kCarried[] = {
      {std::nullopt, {"\xE8\x03\0\0", 4}},  // 1000, from an older build
      {1650, {"\x72\x06\0\0", 4}},
  };
  for (const auto& [carried, bankroll] : kCarried) {
    sandbox.Write("player1.br", {"\xE8\x03\0\0", 4});
    sandbox.Write("player1.vok", std::string(128, '\0'));
    WriteGameResult(files, {{9, 5, 30}, 400, 1050, GameCode::Omaha, 1, carried});

    EXPECT_EQ(Select().state().bankroll, 300);
    EXPECT_FALSE(sandbox.has("tempfile"));
    EXPECT_EQ(sandbox.Read("player2.vok"), std::string(128, '\0'));
    // The files' own player is Ann.
    EXPECT_EQ(ReadLifetimeTotals(files)[GameCode::Omaha].wonLost, 650);
    EXPECT_EQ(sandbox.Read("player1.br"), bankroll);
  }

  // His own is left for the casino, with the bankroll that it carries.
  WriteGameResult(files, {{9, 5, 30}, 400, 0, GameCode::Stud, 2, -100});
  Select();
  EXPECT_EQ(ReadGameResult(files).value().won(), -400);
  EXPECT_EQ(ReadGameResult(files).value().bankroll, -100);
}

// Ann's statistics are damaged, so her visit cannot be settled: the run stops with Bob chosen, and
// her files and her result stay as they were.
TEST_F(TripStart, AStoppedGamesResultThatCannotBeSettledLeavesTheChosenPlayer) {
  SaveBankrollOf300();
  sandbox.Write("player1.gam", "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n");
  sandbox.Write("player1.br", {"\xE8\x03\0\0", 4});
  sandbox.Write("player1.vok", std::string(127, '\0'));
  WriteGameResult(files, {{9, 5, 30}, 400, 1050, GameCode::Omaha, 1});
  const std::string result = sandbox.Read("tempfile");

  Playthrough& game = Select();
  EXPECT_THAT(game.complaints(), testing::HasSubstr("player1.vok"));
  EXPECT_EQ(game.state().playerNumber, 2);
  EXPECT_EQ(sandbox.Read("tempfile"), result);
  EXPECT_EQ(sandbox.Read("player1.br"), std::string("\xE8\x03\0\0", 4));
  EXPECT_EQ(sandbox.Read("player1.vok"), std::string(127, '\0'));
}

}  // namespace
}  // namespace krav::game
