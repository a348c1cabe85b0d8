#include "common/speech/balloon.h"

#include "common/speech/speech.h"
#include "common/text/layout.h"

namespace krav {
namespace {

constexpr int kPanelTop = 8;
constexpr Size kPanelSize = {159, 151};
constexpr Point kPortraitInPanel = {18, 12};

constexpr Cell kAfterText = {12, 28};
constexpr Ink kInk = {Colour::Black, Colour::White};
constexpr Point kTailRoot = {216, 89};
constexpr Point kTailTip = {246, 89};
constexpr int kTailHalfWidth = 4;

constexpr int kOpeningTicks = 2;
constexpr int kBreathTicks = 9;
constexpr int kMouthDelay = 1500;
// A line of fewer mouth moves is left up a little longer, to be read.
constexpr int kLongLineMoves = 8;
constexpr int kReadingTicks = 22;

class Portrait {
 public:
  Portrait(Services& services, const std::string& speaker, Point at)
      : services_(services),
        closed_(services.LoadImage(speaker)),
        open_(services.LoadImage(speaker + "2")),
        at_(at) {}

  void CloseMouth() const { services_.screen.DrawSprite(closed_, at_); }
  void OpenMouth() const { services_.screen.DrawSprite(open_, at_); }

  // The mouth goes on moving until what is left of the speech fits into the pause that follows,
  // so that the voice never falls behind the words shown.
  void Talk(int mouthMoves, int pauseTicks) const {
    const auto behind = [&] { return services_.sound.SpeechLeft() > Ticks(pauseTicks); };
    OpenMouth();
    for (int move = 1; move < mouthMoves || behind(); ++move) {
      CloseMouth();
      services_.clock.DelayLoop(kMouthDelay);
      OpenMouth();
      services_.clock.DelayLoop(kMouthDelay);
    }
    CloseMouth();
    services_.clock.PauseTicks(pauseTicks);
  }

 private:
  Services& services_;
  Picture closed_;
  Picture open_;
  Point at_;
};

// Bevelled, with a gilt line round the portrait.
void DrawMount(Screen& screen, Rect panel) {
  screen.FramedBox(panel, Colour::DarkGrey, Colour::Black);
  screen.FillBox(panel.grown(-2) + Point{-1, -1}, Colour::White);
  screen.FillBox(panel.grown(-3), Colour::LightGrey);
  const Rect line = {panel.left + 10, panel.top + 7, panel.right - 10, panel.bottom - 7};
  screen.Box(line + Point{1, 1}, Colour::Yellow);
  screen.Box(line, Colour::Brown);
}

// Outlined, so that it stands out from cards and banknotes.
void DrawBand(Screen& screen, int length) {
  const Point corner = Cell{kAfterText.row - 1, kAfterText.column - length}.topLeft();
  const Rect band = Rect::At(corner, {length * kCellSize, 3 * kCellSize});
  screen.FramedBox(band.grown(1), kInk.background, kInk.foreground);
  for (const int y : {-kTailHalfWidth - 1, kTailHalfWidth + 1}) {
    screen.Line(kTailRoot + Point{0, y}, kTailTip + Point{0, y / kTailHalfWidth}, kInk.foreground);
  }
  for (int y = -kTailHalfWidth; y <= kTailHalfWidth; ++y) {
    screen.Line(kTailRoot + Point{0, y}, kTailTip, kInk.background);
  }
}

}  // namespace

void ShowBalloon(Services& services, const Speech& speech, int panelLeft,
                 const std::function<void(std::string_view line)>& speak) {
  Screen& screen = services.screen;
  const Rect panel = Rect::At({panelLeft, kPanelTop}, kPanelSize);
  const Portrait portrait(services, speech.speaker, panel.topLeft() + kPortraitInPanel);
  services.clock.PauseTicks(kOpeningTicks);

  const KeptArea kept(screen);
  DrawMount(screen, panel);
  portrait.CloseMouth();
  services.clock.PauseTicks(kBreathTicks);
  const int closingTicks = speech.mouthMoves < kLongLineMoves ? kReadingTicks : 0;
  int longest = 0;
  for (const std::string& line : speech.lines) {
    speak(line);
    const std::string text = " " + line + " ";
    longest = std::max(longest, TextLength(text));
    DrawBand(screen, longest);
    screen.TextAtCell(text, {kAfterText.row, kAfterText.column - TextLength(text)}, kInk);
    portrait.Talk(speech.mouthMoves, &line == &speech.lines.back() ? closingTicks : kBreathTicks);
  }
}

void InterludeSpeechBalloon(Services& services, const Speech& speech, const Matchers& matchers) {
  ShowBalloon(services, speech, kBalloonPanelLeft, [&](std::string_view line) {
    SpeakSentence(services, speech.speaker, line, matchers);
  });
}

void EndingSpeechBalloon(Services& services, const Speech& speech) {
  InterludeSpeechBalloon(services, speech, {MatchHostPhrases});
}

}  // namespace krav
