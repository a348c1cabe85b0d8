/*
 * Checks how the sound settings, the music, the speech and the waits act on each other. Most tests
 * use a Listener, whose fields show the tune and the volumes at the moment, and they move the game
 * clock on, since fades and the ends of tunes depend on it. The wait test runs on a bare workbench
 * with and without an audio device, and the last test carries sound across a change of program.
 */
#include <gtest/gtest.h>

#include "common/effects/effects.h"
#include "support/listener.h"
#include "support/playthrough.h"

namespace krav {
namespace {

using namespace std::chrono_literals;

TEST(SoundSettings, ChooseBetweenClipsTonesAndSilence) {
  // The mode decides about effects and the voice volume about speech, each on its own. Music is
  // refused only where the mode is not Digitized and the voice volume is 0.
  const struct {
    SoundsMode mode;
    int voiceVolume;
    std::string heard;
    bool music;
  } cases[] = {
      {SoundsMode::Digitized, 9, "click good", true},
      {SoundsMode::Digitized, 0, "click", true},
      {SoundsMode::PcSpeaker, 3, "100Hz good", true},
      {SoundsMode::PcSpeaker, 0, "100Hz", false},
      {SoundsMode::None, 3, "good", true},
      {SoundsMode::None, 0, "", false},
  };
  for (const auto& test : cases) {
    Listener ear(test.mode, test.voiceVolume);
    EXPECT_EQ(ear.services.sound.StartMusic("intro.xmi"), test.music);
    PlayClickSound(ear.services);
    ear.services.sound.SpeakClip("Alice", "GOOD");
    EXPECT_EQ(ear.Heard(), test.heard);
    EXPECT_EQ(ear.music, test.music);
    if (test.voiceVolume > 0) {
      // The volume runs from 0 to 9 and is scaled to 1, so 3 gives a third.
      EXPECT_DOUBLE_EQ(ear.clipVolume, test.voiceVolume / 9.0);
    }
  }
}

TEST(SoundSettings, TheTitleMusicStopsForAPlayerWhoWantsSilence) {
  Listener ear;
  ear.services.sound.StartMusic("intro.xmi");
  UseSoundSettings(ear.services.state, {.soundsMode = SoundsMode::None, .voiceVolume = 0});
  // The settings change while the tune is already playing, so the clock gets a tick to run before
  // the result is looked at.
  ear.services.clock.PauseTicks(1);
  EXPECT_FALSE(ear.music);
  EXPECT_FALSE(ear.services.state.musicPlaying);
}

TEST(Music, GivesWayToSpeechAndFades) {
  Listener ear;
  Sound& sound = ear.services.sound;
  sound.StartMusic("champ.xmi");
  sound.SpeakClip("varno", "winkr1");
  sound.WaitSoundEnd();
  // The music is still turned down when the speech has just ended, and is back at full volume
  // within the two seconds that follow.
  EXPECT_LT(ear.musicVolume, 0.5);
  ear.services.clock.PauseSeconds(2);
  EXPECT_EQ(ear.musicVolume, 1);

  sound.FadeMusic(0, 1s);
  ear.services.clock.Pause(500ms);
  // Half of a one-second fade from 1 to 0 has passed.
  EXPECT_NEAR(ear.musicVolume, 0.5, 0.05);
}

TEST(Music, EveryTuneEndsInTimeForItsScene) {
  const std::pair<const char*, Duration> tunes[] = {
      {"intro.xmi", 60s},   {"newday.xmi", 25s},   {"champ.xmi", 60s},    {"winner.xmi", 45s},
      {"revuein.xmi", 12s}, {"revuejug.xmi", 25s}, {"revuedan.xmi", 25s}, {"revueend.xmi", 12s}};
  Listener ear;
  for (const auto& [tune, longest] : tunes) {
    EXPECT_TRUE(ear.services.sound.StartMusic(tune)) << tune;
    // Each tune must last past half of its limit and be over by the end of it: intro.xmi still
    // plays at 30 s and has stopped at 60 s.
    ear.services.clock.Pause(longest / 2);
    EXPECT_TRUE(ear.services.sound.MusicStillPlaying()) << tune;
    ear.services.clock.Pause(longest / 2);
    EXPECT_FALSE(ear.services.sound.MusicStillPlaying()) << tune;
  }
}

TEST(SoundWaits, NeverHangOnALoopAMissingClipOrAMissingDevice) {
  for (const bool hasAudio : {true, false}) {
    Workbench bench({.machine = {.hasAudio = hasAudio}});
    Services& services = bench.services();
    services.state.soundsMode = SoundsMode::Digitized;
    const Duration start = services.clock.Now();
    EXPECT_FALSE(services.sound.SpeakClip("Alice", "missing"));
    EXPECT_FALSE(services.sound.StartMusic("missing.xmi"));
    PlayMotorBoatSound(services);
    services.sound.EndSoundLoop();
    services.sound.WaitSoundEnd();
    // A missing clip, a missing tune and a loop that has been ended leave nothing to wait for, so
    // the clock has not moved.
    EXPECT_EQ(services.clock.Now(), start);

    // A loop that nobody ends is heard once through.
    PlayAirout1Sound(services);
    services.sound.WaitSoundEnd();
    // The second wait finds the loop already heard and adds nothing to the 2 s.
    services.sound.WaitSoundEnd();
    EXPECT_EQ(services.clock.Now() - start, hasAudio ? 2s : 0s);
  }
}

TEST(SoundAtAHandOver, ALoopEndsWhileMusicAndSpeechGoOn) {
  const auto handOver = [](const std::function<void(Services&)>& play) {
    // The function is captured by value because the options outlive this call, and with it the
    // parameter.
    return RunOptions{.book = 12, .code = [play](Services& services) {
                        services.state.soundsMode = SoundsMode::Digitized;
                        play(services);
                        services.HandOver("books");
                      }};
  };
  const Sandbox sandbox;
  {
    // Runs in a scope of its own, so that the first game is gone before the second uses the same
    // sandbox.
    Playthrough game(sandbox, handOver(PlayMotorBoatSound));
    EXPECT_FALSE(game.services().sound.SoundBusy());
  }
  Playthrough game(sandbox, handOver([](Services& services) {
                     services.sound.StartMusic("newday.xmi");
                     services.sound.SpeakClip("Alice", "uncle");
                   }));
  EXPECT_EQ(game.program(), "books");
  EXPECT_TRUE(game.services().sound.MusicStillPlaying());
  EXPECT_TRUE(game.services().sound.SoundBusy());
}

}  // namespace
}  // namespace krav
