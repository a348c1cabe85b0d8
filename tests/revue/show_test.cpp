/*
 * Plays the revue from curtain to curtain and checks what was heard, how often the dancers kicked
 * and where the player ends up. Watch starts the show with its interruptions already arranged, and
 * the other helpers read the finished run, so it has to be called before them. A second call in
 * one test starts a new show in the same sandbox.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/playthrough.h"

namespace krav::revue {
namespace {

// Tunes by file name, spoken lines and effects by their own names, in the order of the acts.
constexpr std::string_view kWholeProgramme =
    "revuein.xmi LADIES WANDA revuejug.xmi clap SAMBA ooo ahh clap "
    "LADIES NOW revuedan.xmi clap THANK HAVE revueend.xmi";

class Show : public testing::Test {
 protected:
  // The show never waits for the player, so whatever they do is arranged beforehand.
  void Watch(std::vector<std::string> interruptions = {}, bool hasAudio = true) {
    const RunOptions options = {.start = "revue", .machine = {.hasAudio = hasAudio}};
    game.emplace(sandbox, options, std::move(interruptions));
  }

  // Every tune, line and effect that was found, in order.
  std::string Heard() const {
    using enum Happening::Kind;
    std::string heard;
    for (const Happening& it : game->happenings()) {
      // A clip that was asked for but not found is left out, so a missing file shows as a gap in
      // the programme.
      if (it.found && (it.kind == Music || it.kind == Voice || it.kind == Effect)) {
        heard += (heard.empty() ? "" : " ") + it.name;
      }
    }
    return heard;
  }

  auto Kicks() const {
    return std::ranges::count_if(game->happenings(), [](const Happening& it) {
      // Record 1 of the dancers is not counted as a kick.
      return it.name == "dancers" && it.record != 1;
    });
  }

  void ExpectBackAtTheDoor() {
    EXPECT_EQ(game->program(), "casino");
    EXPECT_EQ(game->state().location, Location::ShowDoor);
    EXPECT_FALSE(game->services().sound.MusicStillPlaying());
  }

  // Declared before the game, which runs in it and so has to be destroyed first.
  Sandbox sandbox;
  std::optional<Playthrough> game;
};

TEST_F(Show, RunsWholeWithEveryClipAndTune) {
  Watch();
  EXPECT_EQ(Heard(), kWholeProgramme);
  EXPECT_GT(Kicks(), 14);
  ExpectBackAtTheDoor();
}

TEST_F(Show, WithoutMusicTheDancersStillGiveSevenRounds) {
  Watch({}, false);
  // Two kicks to each of the seven rounds.
  EXPECT_EQ(Kicks(), 14);
  ExpectBackAtTheDoor();
}

TEST_F(Show, ClicksShortenTheTunesButSkipNoAct) {
  std::vector<std::string> clicks;
  // 54 clicks, from tick 20 to tick 1,080, so that they fall throughout the show.
  for (int tick = 20; tick < 1'100; tick += 20) {
    clicks.push_back("after " + std::to_string(tick) + " rclick 0 0");
  }
  Watch(clicks);
  EXPECT_EQ(Heard(), kWholeProgramme);
  EXPECT_LE(Kicks(), 4);
}

TEST_F(Show, EscAtAMovingCurtainLeavesOnlyTheClosingMusic) {
  // The first key ends the overture.
  Watch({"after 5 key esc", "after 25 key esc"});
  // Neither the emcee nor any act is heard between the two tunes.
  EXPECT_EQ(Heard(), "revuein.xmi revueend.xmi");
  ExpectBackAtTheDoor();

  // While the emcee speaks it is kept for the curtain's fall.
  Watch({"after 5 key enter", "after 60 key esc"});
  // The emcee finishes both lines, but the juggling tune that would follow never starts.
  EXPECT_EQ(Heard(), "revuein.xmi LADIES WANDA revueend.xmi");
  ExpectBackAtTheDoor();
}

TEST_F(Show, AMissingPictureIsNamed) {
  // Before Watch, as the show starts running there.
  sandbox.RemoveFromDisc("pictures/magic.img");
  Watch();
  game->Press("enter");
  EXPECT_NE(game->status(), 0);
  EXPECT_NE(game->complaints().find("magic.img"), std::string::npos);
}

}  // namespace
}  // namespace krav::revue
