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

}  // namespace
}  // namespace krav::game
