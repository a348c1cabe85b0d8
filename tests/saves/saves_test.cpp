/*
 * Checks the save functions from both sides of the disk: writers and readers go through Files,
 * while Sandbox plants or reads the raw bytes beneath them. A mistake made alike in a writer and
 * its reader would pass a plain round trip, so the expected bytes are spelled out. Later tests
 * follow the files when a player is deleted, and the last feeds damaged contents to the functions
 * and wants an error that names the file.
 */
#include <gmock/gmock.h>

#include "common/saves/game_result.h"
#include "common/saves/lifetime.h"
#include "common/saves/player_files.h"
#include "common/saves/players.h"
#include "common/saves/sound_settings.h"
#include "common/saves/trip.h"
#include "support/workbench.h"

namespace krav {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Saves : public testing::Test {
 protected:
  Workbench bench;
  const Sandbox& sandbox = bench.sandbox;
  Files& files = bench.services().files;
};

// A record is 78 bytes: five fields of 15, one of 1 and one of 2. The 17 letters of
// Featherstonehaugh are cut to 15 without an error, so the shortened name is what comes back.
TEST_F(Saves, APlayerIsOneRecordOfPaddedFields) {
  WritePlayers(files, {{"Ann", "Featherstonehaugh", "", "Reno", "Nevada", "F", "9"}});
  EXPECT_EQ(sandbox.Read("players.dat"),
            "Ann            Featherstonehau               Reno           Nevada         F9 ");
  EXPECT_EQ(ReadPlayerRecord(files, 1),
            (PlayerRecord{"Ann", "Featherstonehau", "", "Reno", "Nevada", "F", "9"}));
}

TEST_F(Saves, TheTripIsWrittenByteForByteAndReadBack) {
  const AdventureState adventure = {
      1415, true, false, {true, false, false, false, false, false, true}};
  WriteAdventureState(files, adventure);
  WriteTripHours(files, 0.5);
  WriteSavedBankroll(files, 2'000'000);
  WriteLifetimeFlags(files, {.watchPawned = true});
  WriteSoundSettings(files, 1, {SoundsMode::PcSpeaker, 0});

  // Ten lines: 1415, the two separate flags, then the seven of the array in order, with true as 1
  // and false as 0.
  EXPECT_EQ(sandbox.Read("player1.gam"),
            " 1415 \r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 1 \r\n");
  EXPECT_EQ(sandbox.Read("player1.tim"), " .5 \r\n");
  // Four binary bytes, low byte first: 2,000,000 is 0x1E8480.
  EXPECT_EQ(sandbox.Read("player1.br"), "\x80\x84\x1E"s + '\0');
  EXPECT_EQ(sandbox.Read("player1.ltr"), " 0 \r\n 1 \r\n");
  EXPECT_EQ(sandbox.Read("player1.snd"), " 0 \r\n 0 \r\n 2 \r\n 0 \r\n");
  EXPECT_EQ(ReadAdventureState(files), adventure);
  EXPECT_EQ(ReadTripHours(files), 0.5);
  EXPECT_EQ(ReadSavedBankroll(files), 2'000'000);
  EXPECT_TRUE(ReadLifetimeFlags(files).watchPawned);
  EXPECT_EQ(ReadSoundSettings(files, 1), (SoundSettings{SoundsMode::PcSpeaker, 0}));
}

TEST_F(Saves, AVisitAddsToItsOwnLifetimeRecord) {
  AddToLifetimeTotals(files, GameCode::VideoPoker, 0.25, 1);
  AddToLifetimeTotals(files, GameCode::VideoPoker, 0.75, -3);
  // Video poker has the second 16 bytes of 128, a pair of doubles that sum its visits: 0.25 + 0.75
  // gives 1.0, which ends in F0 3F, and 1 - 3 gives -2.0, which ends in C0.
  EXPECT_EQ(sandbox.Read("player1.vok"), std::string(16, '\0') + "\0\0\0\0\0\0\xF0\x3F"s +
                                             "\0\0\0\0\0\0\0\xC0"s + std::string(96, '\0'));
}

TEST_F(Saves, OnlyATimedGameKeepsItsStartTime) {
  // The first line tells the games apart: a satellite puts 0 there and a championship leaves it
  // empty. Both read back as 00:00:00, although 09:05:30 was passed in.
  const std::pair<GameCode, std::string> kCases[] = {
      {GameCode::Stud, "09:05:30\r\n 400 \r\n 0 \r\n 6 \r\n"},
      {GameCode::Satellite, "0\r\n 400 \r\n 0 \r\n 7 \r\n"},
      {GameCode::Championship, "\r\n 400 \r\n 0 \r\n 8 \r\n"},
  };
  for (const auto& [game, bytes] : kCases) {
    WriteGameResult(files, {{9, 5, 30}, 400, 0, game});
    EXPECT_EQ(sandbox.Read("tempfile"), bytes);
    const GameResult result = ReadGameResult(files).value();
    EXPECT_EQ(result.gameCode, game);
    EXPECT_EQ(result.won(), -400);
    EXPECT_EQ(result.startTime.text(), IsTournament(game) ? "00:00:00" : "09:05:30");
  }
}

TEST_F(Saves, DeletingAPlayerMovesTheLaterOnesDownWithTheirOwnFiles) {
  WritePlayers(files, {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}, {"F"}});
  for (const std::string_view extension : kPlayerFiles) {
    for (const std::string number : {"1", "2", "4", "6"}) {
      // The contents are the number of the first owner, so they still identify a file after it has
      // moved. Players 3 and 5 get no files, to show that gaps move down too.
      sandbox.Write("player" + number + std::string(extension), number);
    }
  }
  DeletePlayer(files, 2);

  EXPECT_EQ(ReadPlayers(files), (std::vector<PlayerRecord>{{"A"}, {"C"}, {"D"}, {"E"}, {"F"}}));
  for (const std::string_view extension : kPlayerFiles) {
    std::string owners;
    for (int number = 1; number <= kMaxPlayers; ++number) {
      const std::string path = files.PlayerFilePath(number, extension);
      owners += files.FileExists(path) ? files.ReadFile(path) : "-";
    }
    // Old 4 and 6 now sit at 3 and 5. Slot 2 is empty because old player 3 had no files: those of
    // the deleted player must not pass to whoever takes over the number.
    EXPECT_EQ(owners, "1-4-6-") << extension;
  }
}

// The four lines of a result that names nobody are still read; one that names a player goes with
// them when an earlier player is deleted, and goes away with them.
TEST_F(Saves, AGamesResultBelongsToThePlayerItNames) {
  WritePlayers(files, {{"A"}, {"B"}, {"C"}});
  sandbox.Write("tempfile", "0\r\n 400 \r\n 0 \r\n 7 \r\n");
  EXPECT_EQ(ReadGameResult(files).value().player, 0);

  WriteGameResult(files, {{9, 5, 30}, 400, 650, GameCode::Holdem, 3});
  EXPECT_EQ(sandbox.Read("tempfile"), "09:05:30\r\n 400 \r\n 650 \r\n 4 \r\n 3 \r\n");
  // The result names player 3, who becomes 2 and then 1 as the first player is deleted twice; the
  // third deletion hits the named player and takes the file along.
  DeletePlayer(files, 1);
  EXPECT_EQ(ReadGameResult(files).value().player, 2);
  EXPECT_EQ(ReadGameResult(files).value().won(), 250);
  DeletePlayer(files, 1);
  EXPECT_EQ(ReadGameResult(files).value().player, 1);
  DeletePlayer(files, 1);
  EXPECT_FALSE(sandbox.has("tempfile"));

  // A result of a game under way carries the bankroll that it settles to.
  WriteGameResult(files, {{9, 5, 30}, 400, 650, GameCode::Holdem, 1, 1'250});
  EXPECT_EQ(sandbox.Read("tempfile"), "09:05:30\r\n 400 \r\n 650 \r\n 4 \r\n 1 \r\n 1250 \r\n");
  EXPECT_EQ(ReadGameResult(files).value().bankroll, 1'250);
}

TEST_F(Saves, ADamagedFileIsNamedAndLeftAlone) {
  struct Case {
    std::string name;
    std::function<void(Files&)> use;
    std::vector<std::string> contents;
  };
  const std::string flags = "0\n0\n0\n0\n0\n0\n0\n0\n";
  // Some contents have the wrong length, others the right length and a bad value. Seven records of
  // 78 bytes are one more than the six players allowed, and 128 bytes of FF make doubles that are
  // not numbers.
  const Case kCases[] = {
      {"players.dat",
       [](Files& f) { DeletePlayer(f, 1); },
       {"", std::string(77, 'x'), std::string(7 * 78UL, 'x')}},
      {"player1.snd",
       [](Files& f) { ReadSoundSettings(f, 1); },
       {"", "1\n1\n3\n6\n", "1\n1\n1\n10\n", "1\n1\n1\n6\n6\n"}},
      {"player1.vok",
       [](Files& f) { AddToLifetimeTotals(f, GameCode::Slots, 1, 1); },
       {std::string(127, '\0'), std::string(144, '\0'), std::string(128, '\xFF')}},
      {"player1.gam", ReadAdventureState, {"0\n" + flags, "1301\n0\n" + flags, "0\n2\n" + flags}},
      {"player1.ltr", ReadLifetimeFlags, {"1\n", "yes\nno\n"}},
      {"player1.tim", [](Files& f) { ReadTripHours(f); }, {"", "-1\n", "nan\n"}},
      {"player1.br", [](Files& f) { WriteSavedBankroll(f, 1); }, {"", "abc", "abcde"}},
      {"tempfile",
       ReadGameResult,
       {"25:00:00\n1\n1\n4\n", "0\n1\n1\n9\n", "12\n13\n", "0\n1\n1\n4\n1\nall\n"}},
      {"tempfile", ReadChampionCards, {"1\n53\n", "0\n1\n1\n7\n"}},
  };
  for (const Case& damaged : kCases) {
    for (const std::string& contents : damaged.contents) {
      sandbox.Write(damaged.name, contents);
      // DeletePlayer, AddToLifetimeTotals and WriteSavedBankroll must look at the old contents and
      // throw before they write, or the bytes compared next would be lost.
      EXPECT_THAT([&] { damaged.use(files); }, ThrowsMessage<FatalError>(HasSubstr(damaged.name)))
          << contents;
      EXPECT_EQ(sandbox.Read(damaged.name), contents);
    }
  }
}

}  // namespace
}  // namespace krav
