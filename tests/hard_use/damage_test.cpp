// Every kind of file is damaged in every way.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "hard_use/mid_trip.h"
#include "hard_use/monkey.h"
#include "support/events.h"
#include "tables/qualifr/satellite_state.h"

namespace krav {
namespace {

using testing::HasSubstr;

// Emptied, cut short, and filled with random bytes.
std::vector<std::string> DamagedForms(const std::string& whole) {
  Chance chance;
  std::string noise(whole.size() + 3, '\0');
  for (char& byte : noise) byte = static_cast<char>(chance.Below(256));
  // A file of one number that loses only its last digits is still a number.
  return {"", whole.substr(0, whole.size() < 10 ? 1 : whole.size() / 2), noise};
}

class DamagedSave : public testing::TestWithParam<std::string> {};

TEST_P(DamagedSave, IsNamedAndNothingIsLost) {
  const std::string& name = GetParam();
  const Sandbox sandbox;
  SaveTrip(sandbox);
  const TournamentState event = EventAt(Stage::FirstDay, 150, 50, 2, 2'000);
  if (name.ends_with(".wce")) WriteTournamentState(sandbox.files(), event);
  if (name.ends_with(".sat")) qualifr::WriteSatelliteState(sandbox.files(), event);
  ASSERT_EQ(Resume(sandbox)->complaints(), "");

  for (const std::string& bytes : DamagedForms(sandbox.Read(name))) {
    sandbox.Write(name, bytes);
    const auto before = AllFiles(sandbox);
    const auto game = Resume(sandbox);
    game->Close();
    EXPECT_THAT(game->complaints(), HasSubstr(sandbox.folders().data / name))
        << bytes.size() << " bytes";
    EXPECT_EQ(game->status(), 1);
    EXPECT_EQ(AllFiles(sandbox), before);
  }
}

INSTANTIATE_TEST_SUITE_P(Every, DamagedSave,
                         testing::Values("krav.dir", "krav.cnf", "speed.dat", "players.dat",
                                         "player1.gam", "player1.br", "player1.ltr", "player1.tim",
                                         "player1.snd", "player1.vok", "player1.sat",
                                         "player1.wce"));

// A trip whose bankroll is gone cannot say what the player holds.
TEST(DamagedSave, AMissingBankrollDuringATripIsNamedAndNothingIsLost) {
  const Sandbox sandbox;
  SaveTrip(sandbox);
  Resume(sandbox);
  std::filesystem::remove(sandbox.folders().data / "player1.br");
  const auto before = AllFiles(sandbox);
  const auto game = Resume(sandbox);
  game->Close();
  EXPECT_THAT(game->complaints(), HasSubstr(sandbox.folders().data / "player1.br"));
  EXPECT_EQ(game->status(), 1);
  EXPECT_EQ(AllFiles(sandbox), before);
}

// A debt is stored as the game has always stored it, and is no damage: the hub's rules say what it
// means, and with the return ticket unsold the trip goes on.
TEST(SoundSave, ANegativeBankrollResumesTheTrip) {
  const Sandbox sandbox;
  SaveTrip(sandbox);
  Resume(sandbox);
  sandbox.Write("player1.br", BankrollBytes(-250));
  const auto before = AllFiles(sandbox);
  const auto game = Resume(sandbox);
  EXPECT_EQ(game->complaints(), "");
  EXPECT_EQ(game->program(), "casino");
  EXPECT_EQ(game->state().bankroll, -250);
  // The pocket of the figure, which stands in the middle facing right.
  game->Click({170, 117});
  EXPECT_TRUE(game->saw("Your bankroll: -$25O"));
  game->Press("esc");
  game->Close();
  EXPECT_EQ(game->status(), 0);
  EXPECT_EQ(AllFiles(sandbox), before);
}

// A result of four lines left by a stopped run names nobody, and its game saved no bankroll: it is
// discarded, and neither money nor statistics move.
TEST(SoundSave, AResultWithoutItsPlayerLeftByAStoppedRunIsNobodys) {
  const Sandbox sandbox;
  SaveTrip(sandbox);
  Resume(sandbox);
  sandbox.Write("player1.br", BankrollBytes(5'000));
  sandbox.Write("tempfile", "09:05:30\r\n 100 \r\n 184 \r\n 4 \r\n");
  auto expected = AllFiles(sandbox);
  const auto game = Resume(sandbox);
  EXPECT_EQ(game->complaints(), "");
  EXPECT_FALSE(game->saw("Won"));
  EXPECT_EQ(game->state().bankroll, 5'000);
  game->Close();

  expected.erase("tempfile");
  EXPECT_EQ(AllFiles(sandbox), expected);
}

// Media are looked for in the first directory of krav.dir and then in the second.
TEST(SoundSave, AMissingFirstMediaDirectoryFallsBackToTheSecond) {
  Sandbox sandbox;
  SaveTrip(sandbox);
  Resume(sandbox);
  sandbox.Write("krav.dir", "D:\\NOPE\\\r\nD:\\KRAV\\\r\nD:\\KRAV\\\r\n");
  const auto before = AllFiles(sandbox);
  {
    const auto game = Resume(sandbox);
    EXPECT_EQ(game->complaints(), "");
    EXPECT_EQ(game->program(), "casino");
    game->Close();
  }
  EXPECT_EQ(AllFiles(sandbox), before);

  // What is in neither is still named, with the file that names the directories.
  const auto expectNamed = [&](const std::string& missing) {
    const auto unchanged = AllFiles(sandbox);
    const auto game = Resume(sandbox);
    if (game->running()) game->Close();
    EXPECT_THAT(game->complaints(), HasSubstr(missing));
    EXPECT_THAT(game->complaints(), HasSubstr(sandbox.folders().data / "krav.dir"));
    EXPECT_EQ(game->status(), 1);
    EXPECT_EQ(AllFiles(sandbox), unchanged);
  };
  sandbox.RemoveFromDisc("pictures/krav.img");
  expectNamed("krav.img");
  sandbox.Write("krav.dir", "D:\\NOPE\\\r\nD:\\NADA\\\r\nD:\\KRAV\\\r\n");
  expectNamed("line 1 and line 2 name no directory");
}

// What may lie where a save should be without being one.
enum class Oddity { Pipe, Directory, LinkToNothing, LinkToDirectory };

void PutInPlace(const Sandbox& sandbox, const std::string& name, Oddity oddity) {
  namespace fs = std::filesystem;
  const fs::path place = sandbox.folders().data / name;
  fs::remove(place);
  switch (oddity) {
    case Oddity::Pipe:
      ASSERT_EQ(mkfifo(place.c_str(), 0666), 0);
      break;
    case Oddity::Directory:
      fs::create_directory(place);
      break;
    case Oddity::LinkToNothing:
      fs::create_symlink("../nowhere", place);
      break;
    case Oddity::LinkToDirectory:
      fs::create_symlink("..", place);
      break;
  }
}

class OddSave : public testing::TestWithParam<std::tuple<std::string, Oddity>> {};

TEST_P(OddSave, IsNamedAndNothingIsWrittenOrDeleted) {
  const auto& [name, oddity] = GetParam();
  const Sandbox sandbox;
  SaveTrip(sandbox);
  ASSERT_EQ(Resume(sandbox)->complaints(), "");
  PutInPlace(sandbox, name, oddity);
  const auto before = AllFiles(sandbox);
  const auto game = Resume(sandbox);
  if (game->running()) game->Close();
  EXPECT_THAT(game->complaints(), HasSubstr(sandbox.folders().data / name));
  EXPECT_EQ(game->status(), 1);
  EXPECT_EQ(AllFiles(sandbox), before);
  EXPECT_FALSE(std::filesystem::exists(sandbox.folders().data / "../nowhere"));
}

INSTANTIATE_TEST_SUITE_P(
    Every, OddSave,
    testing::Combine(testing::Values("krav.dir", "krav.cnf", "speed.dat", "players.dat",
                                     "player1.gam", "player1.br", "player1.ltr", "player1.tim",
                                     "player1.snd", "player1.vok", "player1.sat", "player1.wce",
                                     "tempfile"),
                     testing::Values(Oddity::Pipe, Oddity::Directory, Oddity::LinkToNothing,
                                     Oddity::LinkToDirectory)));

// Deleting a player renumbers what a stopped run left in the work file, so it must read it first.
TEST(OddSave, InTheWorkFilesPlaceStopsTheDeletionOfAPlayer) {
  for (const Oddity oddity : {Oddity::Pipe, Oddity::Directory, Oddity::LinkToNothing}) {
    const Sandbox sandbox;
    SaveTrip(sandbox);
    ASSERT_EQ(Resume(sandbox)->complaints(), "");
    PutInPlace(sandbox, "tempfile", oddity);
    const auto before = AllFiles(sandbox);
    Playthrough game(sandbox, {});
    game.ClickText("Delete Player");
    game.ClickText("Ada");
    game.ClickText("Yes");
    if (game.running()) game.Close();
    EXPECT_THAT(game.complaints(), HasSubstr(sandbox.folders().data / "tempfile"));
    EXPECT_EQ(game.status(), 1);
    EXPECT_EQ(AllFiles(sandbox), before);
  }
}

TEST(CutShortSave, WhatItLeftIsRemovedByTheNextStartAndNothingElse) {
  namespace fs = std::filesystem;
  const Sandbox sandbox;
  SaveTrip(sandbox);
  ASSERT_EQ(Resume(sandbox)->complaints(), "");
  const auto saved = AllFiles(sandbox);
  for (const char* left : {"player1.br.tmp", "player1.gam.0123abcd.tmp", "players.dat.tmp"}) {
    sandbox.Write(left, "half");
  }
  sandbox.Write("notes.tmp", "the player's");
  sandbox.Write("player1.br.backup.tmp", "the player's");
  fs::create_directory(sandbox.folders().data / "tempfile.tmp");
  fs::create_symlink("player1.br", sandbox.folders().data / "player1.tim.89abcdef.tmp");
  auto kept = saved;
  kept.merge(
      std::map<std::string, std::string>{{"notes.tmp", "the player's"},
                                         {"player1.br.backup.tmp", "the player's"},
                                         {"tempfile.tmp", "directory"},
                                         {"player1.tim.89abcdef.tmp", "link to player1.br"}});

  Resume(sandbox);
  EXPECT_EQ(AllFiles(sandbox), kept);
}

// Calls `inspect` with the file gone from the disc, and then with each damaged form of it.
void WithDiscFileSpoilt(Sandbox& sandbox, const std::string& name,
                        const std::function<void()>& inspect) {
  SCOPED_TRACE(name);
  const std::string whole = ReadHostFile(sandbox.folders().disc / name);
  sandbox.RemoveFromDisc(name);
  inspect();
  for (const std::string& bytes : DamagedForms(whole.substr(0, 20'000))) {
    sandbox.WriteToDisc(name, bytes);
    inspect();
  }
}

TEST(DamagedDisc, AProgramOrPictureIsNamedAndNothingIsLost) {
  for (const std::string name :
       {"game.chn", "casino.chn", "pictures/krav.img", "pictures/cards.img", "pictures/casino.img",
        "pictures/female.img"}) {
    Sandbox sandbox;
    SaveTrip(sandbox);
    Resume(sandbox);
    const auto before = AllFiles(sandbox);
    WithDiscFileSpoilt(sandbox, name, [&] {
      const auto game = Resume(sandbox);
      game->Close();
      EXPECT_THAT(game->complaints(), HasSubstr(name));
      EXPECT_EQ(game->status(), 1);
      EXPECT_EQ(AllFiles(sandbox), before);
    });
  }
}

TEST(DamagedDisc, ASoundIsSilence) {
  const std::pair<std::string, std::string> sounds[] = {{"music/winner.ogg", "/winner.xmi"},
                                                        {"voices/varno/win2.ogg", "varno/win2"},
                                                        {"effects/cash.ogg", "/cash"}};
  for (const auto& sound : sounds) {
    Sandbox sandbox;
    WithDiscFileSpoilt(sandbox, sound.first, [&] {
      Monkey monkey(1);
      EXPECT_EQ(monkey.Play(sandbox.folders(), {.start = "winner"}, 10), 0);
      EXPECT_THAT(monkey.missingSounds(), testing::ElementsAre(sound.second));
    });
  }
}

TEST(DamagedDisc, ABookIsShownSafelyOrNamed) {
  Sandbox sandbox;
  WithDiscFileSpoilt(sandbox, "books/instruct.txt", [&] {
    RegisterWoman(sandbox);
    Playthrough game(sandbox, {});
    game.ClickText("Instructions");
    EXPECT_TRUE(game.saw("Quit") || game.saw("instruct.txt"));
    game.Press("esc");
    EXPECT_TRUE(game.saw("Select Player"));
  });
}

}  // namespace
}  // namespace krav
