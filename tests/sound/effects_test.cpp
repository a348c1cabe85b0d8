/*
 * Plays the sound effects into a Listener, which notes clip names and tones in place of a speaker.
 * Heard() hands over what was noted since the last call, so each check starts from an empty
 * record. The tests look at which clips are chosen, how much time they take, and that repeated
 * requests do not start a sound over.
 */
#include "common/effects/effects.h"

#include <gtest/gtest.h>

#include <set>

#include "support/listener.h"

namespace krav {
namespace {

TEST(Effects, AreAllOnTheDisc) {
  Listener ear;
  Services& services = ear.services;
  for (const auto play : {PlayShuffleSound, PlayCutSound,     PlayTickSound,      PlayClickSound,
                          PlayBeepSound,    PlayCashSound,    PlayDeadEndSound,   PlayAirpinSound,
                          PlayAirout1Sound, PlayAirout2Sound, PlayMotorBoatSound, PlayGarbageSound,
                          PlayCarDoorSound, PlaySplashSound,  PlayOooSound,       PlayAhhSound,
                          PlayClapSound,    PlayCreditSound,  PlayReelWhirlSound, PlayBellsSound,
                          PlayHoldSound,    PlayHandleSound,  PlayJackpotSound}) {
    play(services);
    EXPECT_NE(ear.Heard(), "");
    // Some of these sounds loop, and one left running could spill into the next check.
    services.sound.EndSoundLoop();
  }
  for (int coins = 0; coins <= 5; ++coins) PlayBetCoinSound(services, coins);
  for (int reel = 1; reel <= 3; ++reel) PlayReelStopSound(services, reel);
  EXPECT_EQ(ear.Heard(), "vpbet0 vpbet1 vpbet2 vpbet3 vpbet4 vpbet5 slstop1 slstop2 slstop3");

  std::set<std::string> handfuls;
  // The clip is drawn at random from three. With even draws, the chance that one of them is
  // missing after 30 tries is about 1 in 64,000.
  for (int i = 0; i < 30; ++i) {
    PlayChipsSound(services, 0);
    handfuls.insert(ear.Heard());
  }
  EXPECT_EQ(handfuls, (std::set<std::string>{"chips0", "chips1", "chips2"}));
}

TEST(Effects, ChipsTakeTheTimeThatTheirSoundNeeds) {
  const struct {
    SoundsMode mode;
    std::string heard;
    Duration least;
    Duration most;
  } cases[] = {
      {SoundsMode::Digitized, "chip1 chip0 chip1", 3 * Ticks(1), 3 * Ticks(2)},
      {SoundsMode::PcSpeaker, "100Hz 1000Hz 100Hz 1000Hz 100Hz 1000Hz", Duration(105'000),
       Duration(105'000)},
      {SoundsMode::None, "", {}, {}},
  };
  for (const auto& test : cases) {
    Listener ear(test.mode);
    PlayChipClicks(ear.services, 3, 700);
    EXPECT_GE(ear.services.clock.Now(), test.least);
    EXPECT_LE(ear.services.clock.Now(), test.most);
    EXPECT_EQ(ear.Heard(), test.heard);
  }
}

TEST(Effects, AskedForAtEveryStepOfAnAnimationAreNotRestarted) {
  Listener ear;
  // Only the first pair spells out its type; the braced ones after it take theirs from it.
  for (const auto& [play, clip] : {std::pair{&PlayCreditSound, "credit"},
                                   {&PlayJackpotSound, "sljpot"},
                                   {&PlayAirpinSound, "airpin"}}) {
    for (int step = 0; step < 3; ++step) play(ear.services);
    EXPECT_EQ(ear.Heard(), clip);
    ear.services.sound.EndSoundLoop();
    EXPECT_FALSE(ear.looping);
  }
  bool started = false;
  for (int coin = 0; coin < 4; ++coin) PlayCoinDropSound(ear.services, started);
  // Four coins give two clips: a single coin first, then a loop that the later coins leave
  // running.
  EXPECT_EQ(ear.Heard(), "vpcoin vpcoins");
  EXPECT_TRUE(ear.looping);
}

}  // namespace
}  // namespace krav
