#include "common/text/lines.h"
#include "game/at_the_menu.h"
#include "game/command_line.h"

namespace krav::game {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;
using Starting = AtTheMenu;

TEST(CommandLine, TheLastOfTenWordsCounts) {
  EXPECT_THAT(ParseCommandLine(" /D3 /SC:\\A\\  /sX /OD:\\GAMES /SC:\\B\\"),
              FieldsAre(3, "C:\\B\\", "D", "\\GAMES"));
  EXPECT_THAT(ParseCommandLine("/D3 /Dx / /O 5 6 7 8 9 10 /SC:\\"), FieldsAre(0, "", "", ""));
}

// Starts the menu program with this tail, from the directory of the programs.
RunOptions MenuWith(const std::string& tail) {
  return {.player = 0, .code = [tail](Services& services) { services.StartProgram("game", tail); }};
}

TEST_F(Starting, TheDataDirectoryIsTheOneNamedOrElseTheCurrentOne) {
  const std::pair<std::string, std::string> kCases[] = {{"/OC:\\KRAV", "You must reinstall"},
                                                        {"/SC:\\ELSE\\", "No Directory File - "}};
  for (const auto& [tail, complaint] : kCases) {
    Playthrough game(sandbox, MenuWith(tail));
    game.Press("enter");
    EXPECT_NE(game.status(), 0);
    EXPECT_THAT(game.complaints(), HasSubstr(complaint));
  }
}

TEST_F(Starting, TheTitleStaysForItsMusicOrElseForAMomentUnlessItIsSkipped) {
  Register({{"Ann", "Lee"}});
  const auto secondsToMenu = [&](bool hasAudio, const std::vector<std::string>& opening) {
    Playthrough game(sandbox, {.machine = {.hasAudio = hasAudio}}, opening);
    EXPECT_TRUE(game.saw("Select Player"));
    return game.services().clock.Now() / Ticks(18);
  };
  EXPECT_GT(secondsToMenu(true, {}), 30);
  EXPECT_EQ(secondsToMenu(false, {}), 2);
  EXPECT_EQ(secondsToMenu(true, {"after 1 rclick 0 0"}), 0);
}

TEST_F(Starting, TheMenuOffersToTurnOffOnlyMusicThatPlays) {
  Register({{"Ann", "Lee"}});
  // Heard out, the title's tune is over by the time the menu shows.
  EXPECT_TRUE(Start().saw("Turn Music On "));

  // Cut short, it goes on under the menu until it ends by itself.
  Playthrough& game = Start({}, {"after 1 rclick 0 0"});
  EXPECT_TRUE(game.saw("Turn Music Off"));
  game.Command("ticks " + std::to_string(std::chrono::minutes(5) / Ticks(1)));
  EXPECT_TRUE(game.saw("Turn Music On "));
  game.ClickText("Turn Music On");
  EXPECT_TRUE(game.saw("Turn Music Off"));
  EXPECT_TRUE(game.state().musicPlaying);
}

// The casino settles it once the trip resumes; a player with no trip has no use for it.
TEST_F(Starting, KeepsTheResultOfAnInterruptedRunForTheTrip) {
  Register({{"Ann", "Lee"}});
  sandbox.Write("tempfile", "0\n1125\n10000\n7\n");
  Playthrough& game = Start();
  EXPECT_TRUE(game.drew("airport", 3));
  EXPECT_TRUE(game.saw("VERSION 1.0i"));
  EXPECT_FALSE(game.saw("SPECIAL THANKS TO"));
  EXPECT_TRUE(sandbox.has("tempfile"));
  game.ClickText("Select Player");
  game.ClickText("Ann");
  EXPECT_FALSE(sandbox.has("tempfile"));
}

TEST_F(Starting, TheMenusTextsFitThePagerAndHelpWithTheSound) {
  Register({{"Ann", "Lee"}});
  Playthrough& game = Start();
  game.ClickText("Instructions");
  while (game.saw("Next")) game.Press("pgdn");
  EXPECT_TRUE(game.saw("GETTING THE RIGHT SOUND"));
  for (const std::string name : {"instruct", "products"}) {
    for (const std::string& line :
         SplitLines(files.ReadFile("D:\\KRAV\\books\\" + name + ".txt"))) {
      EXPECT_LE(line.size(), 57) << line;
    }
  }
}

}  // namespace
}  // namespace krav::game
