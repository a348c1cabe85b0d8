/*
 * Shows lines of text under a scene, with speech and a moving mouth where wanted. The waiting
 * happens inside these calls, so a subtitle stays up for as long as the scope that holds it keeps
 * running. SpeakLine combines the pieces: subtitle, voice, mouth, a pause for reading and finally
 * the end of the sound.
 */
#include "common/scenes/captions.h"

#include "common/speech/speech.h"
#include "common/text/layout.h"

namespace krav {
namespace {

constexpr int kCaptionSeconds = 2;
constexpr int kMouthTicks = 3;
constexpr int kReadingTicks = 18;
constexpr Colour kLips[] = {Colour::Brown, Colour::Red, Colour::Brown};

}  // namespace

// The row is handed to row_ before the text is drawn, so that the area kept is the scene without
// the text.
Subtitle::Subtitle(Screen& screen, std::string_view text, Colour colour, int row)
    : row_(screen, Rect::At(Cell{row, 1}.topLeft(), {screen.bounds().width(), kCellSize})) {
  CentredText(screen, text, row, {colour, Colour::Black}, kSceneMiddleColumn);
}

void WaitTicksOrKey(Services& services, int ticks) {
  for (int tick = 0; tick < ticks; ++tick) {
    // The key is looked for before each tick, so a wait of 0 ticks reads none.
    if (services.input.ReadKey() != Key::None) return;
    services.clock.PauseTicks(1);
  }
}

void ShowCaption(Services& services, std::string_view text) {
  const Subtitle caption(services.screen, text, Colour::LightGrey);
  services.clock.PauseSeconds(kCaptionSeconds);
}

void SpeakCaption(Services& services, std::string_view speakerName, std::string_view text,
                  const Matchers& matchers) {
  SpeakSentence(services, speakerName, text, matchers);
  ShowCaption(services, text);
}

// Each move opens the mouth first and ends with it closed, so the scene is left with the lips
// drawn. One move takes 6 ticks, and 0 moves draw nothing.
void MoveMouth(Services& services, Point mouth, int mouthMoves, std::span<const Colour> lips) {
  for (int move = 0; move < mouthMoves; ++move) {
    services.screen.Line(mouth, mouth + Point{1, 0}, Colour::Black);
    services.clock.PauseTicks(kMouthTicks);
    for (int x = mouth.x; const Colour lip : lips) services.screen.Plot({x++, mouth.y}, lip);
    services.clock.PauseTicks(kMouthTicks);
  }
}

void SpeakLine(Services& services, const Character& speaker, std::string_view text,
               int mouthMoves) {
  {
    // The inner block takes the subtitle away after the reading pause, even if the speech is still
    // going on. A key shortens only that pause, not the wait for the sound.
    const Subtitle line(services.screen, text, kSpokenColour);
    VoiceLine(services, speaker, text, mouthMoves);
    WaitTicksOrKey(services, kReadingTicks);
  }
  services.sound.WaitSoundEnd();
}

void VoiceLine(Services& services, const Character& speaker, std::string_view text,
               int mouthMoves) {
  SpeakSentence(services, speaker.name, text, {MatchStaffPhrases});
  MoveMouth(services, speaker.mouth, mouthMoves, kLips);
}

}  // namespace krav
