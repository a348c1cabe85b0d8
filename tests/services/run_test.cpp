// Hand-overs, the ways a run ends, and the waits.
#include <gmock/gmock.h>

#include <set>

#include "support/playthrough.h"

namespace krav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(HandOver, UnwindsTheProgramAndKeepsThePictureAndChainState) {
  const Sandbox sandbox;
  bool unwound = false;
  Playthrough game(sandbox, {.code = [&](Services& services) {
                     // A shared_ptr runs its deleter even for a null pointer, so the flag is set
                     // when the stack of the program is unwound and not if it is merely abandoned.
                     const std::shared_ptr<void> guard(nullptr, [&](void*) { unwound = true; });
                     services.state.bankroll = 77;
                     services.screen.Clear(Colour::Red);
                     // Chaining to a program that is not there returns and lets the caller go on.
                     // The next call succeeds and so never comes back, which is why only
                     // "shutdown" is listed below.
                     services.ChainProgram("missing");
                     services.ChainProgram("shutdown");
                     FAIL() << "a hand-over that works does not return";
                   }});
  EXPECT_TRUE(unwound);
  EXPECT_EQ(game.status(), 0);
  EXPECT_THAT(game.programs(), ElementsAre("shutdown"));
  EXPECT_EQ(game.happenings().back().bankroll, 77);
  // The last pixel is still red, so the next program began with the picture of the one before.
  EXPECT_EQ(game.services().screen.page(Page::Front).pixels().back(), Colour::Red);
}

TEST(HandOver, ToAMissingOrDamagedProgramIsAnErrorThatNamesIt) {
  const std::string whole = ReadHostFile(Sandbox().folders().disc / "shutdown.chn");
  // An empty string stands for a missing file, followed by half of a real program and 5000 bytes
  // that are no program at all.
  for (const std::string& bytes :
       {std::string(), whole.substr(0, whole.size() / 2), std::string(5000, 'x')}) {
    Sandbox sandbox;
    if (!bytes.empty()) sandbox.WriteToDisc("broken.chn", bytes);
    Playthrough game(sandbox, {.start = "broken"});
    EXPECT_TRUE(game.saw("broken.chn"));
    EXPECT_THAT(game.complaints(), HasSubstr("/broken.chn"));
    // The message stays up until a key is pressed; only then is there an exit status to check.
    game.Press("enter");
    EXPECT_EQ(game.status(), 1);
  }
}

TEST(HandOver, NeverRunsAProgramFromTheSaveDrive) {
  const Sandbox sandbox;
  // A sound copy of a real program, so that its place on the save drive is the only reason left
  // for refusing it.
  sandbox.Write("shutdown.chn", ReadHostFile(sandbox.folders().disc / "shutdown.chn"));
  Playthrough game(sandbox, {.code = [](Services& services) {
                     services.state.programDir = "C:\\KRAV\\";
                     services.HandOver("shutdown");
                   }});
  EXPECT_THAT(game.complaints(), HasSubstr("C:\\KRAV\\shutdown.chn: it is not on the disc"));
  EXPECT_TRUE(game.programs().empty());
  game.Press("enter");
  EXPECT_EQ(game.status(), 1);
}

TEST(HandOver, WithoutAPlayerAProgramStartsTheLauncher) {
  const Sandbox sandbox;
  // Player 0 means that nobody is playing, and ProgramStartup then passes control to "game".
  const Playthrough game(
      sandbox, {.player = 0, .code = [](Services& services) { services.ProgramStartup(); }});
  EXPECT_THAT(game.programs(), ElementsAre("game"));
}

TEST(Pictures, AMissingShortOrAlteredOneEndsTheRunWithItsName) {
  const std::string whole = ReadHostFile(Sandbox().folders().disc / "pictures/chips.img");
  std::string altered = whole;
  // Flipping one bit leaves the length as it was, so only a check of the contents can notice it.
  altered[900 + 20] ^= 1;
  for (const std::string& bytes : {std::string(), whole.substr(0, 1000), altered}) {
    Sandbox sandbox;
    sandbox.RemoveFromDisc("pictures/chips.img");
    if (!bytes.empty()) sandbox.WriteToDisc("pictures/chips.img", bytes);
    Playthrough game(sandbox, {.code = [](Services& services) {
                       ImageArchive(services.files, "CHIPS").Load(2);
                     }});
    // A missing archive fails on opening, while the short and the altered one open and fail on
    // reading.
    EXPECT_THAT(game.complaints(), HasSubstr(bytes.empty() ? "Error opening image file /"
                                                           : "Error READING image file /"));
    EXPECT_THAT(game.complaints(), HasSubstr("chips.img"));
    game.Close();
    EXPECT_EQ(game.status(), 1);
  }
}

TEST(Waits, ClosingTheWindowEndsEvenALongPauseAtOnce) {
  const Sandbox sandbox;
  Playthrough game(sandbox, {.code = [](Services& services) { services.clock.PauseSeconds(60); }},
                   {"after 18 close"});
  EXPECT_EQ(game.status(), 0);
  // The clock stands at one second, so the other 59 of the pause were not waited out.
  EXPECT_EQ(game.services().clock.Now(), std::chrono::seconds(1));
}

TEST(Waits, AQuickClickIsCountedOnceAndWaitClickWantsAFreshOne) {
  const Sandbox sandbox;
  Playthrough game(sandbox,
                   {.code =
                        [](Services& services) {
                          // The first click arrives during this pause, while nobody is asking. It
                          // is kept, and reading the count empties it: 1, then 0. The position
                          // stays available afterwards.
                          services.clock.PauseTicks(2);
                          EXPECT_EQ(services.input.MousePresses().left, 1);
                          EXPECT_EQ(services.input.MousePresses().left, 0);
                          EXPECT_EQ(services.input.LastPressPosition(), (Point{639, 349}));
                          services.clock.PauseTicks(2);
                          // The click at 3 fell in the pause before, so it does not satisfy this
                          // wait. Neither does a key; the right click below does.
                          services.input.WaitClick();
                        }},
                   {"after 1 click 639 349", "after 3 click 1 1"});
  game.Type("k");
  EXPECT_TRUE(game.running());
  game.RightClick({0, 0});
  EXPECT_FALSE(game.running());
}

TEST(Chance, ReseedingInOneInstantStillGivesIndependentDraws) {
  Chance chance;
  std::set<int> draws;
  for (int i = 0; i < 1000; ++i) {
    // The seed is the same each time. If it alone set the sequence, all 1000 draws would be equal
    // and the set would hold one number instead of 52.
    chance.Reseed(12345);
    draws.insert(chance.RandomInt(1, 52));
  }
  EXPECT_EQ(draws.size(), 52U);
  EXPECT_EQ(*draws.begin(), 1);
  EXPECT_EQ(*draws.rbegin(), 52);
}

}  // namespace
}  // namespace krav
