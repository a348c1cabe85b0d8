/*
 * Puts one speaker on the stage around the acts: spotlight out, curtain up, light on, the lines
 * one by one, light out, curtain down. Introduce then waits out the scene change because another
 * curtain follows; BidFarewell does not. Esc during either curtain passes through here as an
 * exception and skips the remaining steps.
 */
#include "attractions/revue/emcee.h"

#include "common/scenes/captions.h"
#include "common/speech/speech.h"

namespace krav::revue {
namespace {

constexpr Point kMouthInPicture = {25, 22};
constexpr Colour kLips[] = {Colour::Brown, Colour::Brown};
constexpr int kSubtitleRow = 16;
constexpr int kReadingTicks = 18;

}  // namespace

struct Emcee::Entrance {
  Point at;
  int ticksBeforeSpeaking = 0;
};

Emcee::Emcee(Services& services, Stage& stage)
    : services_(services), stage_(stage), picture_(services.LoadImage("emcee")) {}

void Emcee::Introduce(Lines lines) {
  Appear({.at = {88, 18}, .ticksBeforeSpeaking = 9}, lines);
  stage_.ChangeScenery();
}

void Emcee::BidFarewell(Lines lines) { Appear({.at = {78, 18}, .ticksBeforeSpeaking = 8}, lines); }

void Emcee::Appear(const Entrance& entrance, Lines lines) {
  stage_.SpotlightOff();
  stage_.CurtainUp({picture_, entrance.at});
  stage_.SpotlightOn();
  services_.clock.PauseTicks(entrance.ticksBeforeSpeaking);
  // The mouth goes with the picture: an entrance at {88, 18} puts it at {113, 40}.
  for (const Line& line : lines) EmceeSays(line, entrance.at + kMouthInPicture);
  stage_.SpotlightOff();
  stage_.CurtainDown();
}

void Emcee::EmceeSays(const Line& line, Point mouth) {
  {
    // The block ends the subtitle's life before the wait for the sound.
    const Subtitle subtitle(services_.screen, line.text, Colour::LightCyan, kSubtitleRow);
    SpeakSentence(services_, "EMCEE", line.text, {MatchShowPhrases});
    MoveMouth(services_, mouth, line.mouthMoves, kLips);
    services_.clock.PauseTicks(kReadingTicks);
  }
  services_.sound.WaitSoundEnd();
}

}  // namespace krav::revue
