/*
 * Works the theatre with two screen pages and the palette. CurtainUp builds the next scene on the
 * front page while the back page is on show, then uncovers it strip by strip; CurtainDown covers
 * it again on the front page. Show needs an earlier CurtainUp, since it repaints from the empty
 * stage saved there. Both curtains look for Esc at each step.
 */
#include "attractions/revue/stage.h"

#include "common/scenes/scene.h"

namespace krav::revue {
namespace {

constexpr Rect kOpening = {70, 17, 249, 98};
constexpr Rect kAuditorium = {0, 99, 319, 199};
// She shows people to their seats, and has gone by the end.
constexpr Rect kUsherette[] = {{150, 101, 160, 105}, {135, 105, 175, 165}};

constexpr Rect kDarknessClosesFrom = {0, 99, 320, 200};
constexpr int kDimmerSteps = 100;
constexpr int kDimmerDelay = 100;
constexpr int kSceneChangeTicks = 18;

// The curtain moves two rows at a time. It rises by uncovering strips of the next scene, and
// falls as copies of its own top.
constexpr int kCurtainStep = 2;
constexpr int kCurtainDelay = 500;
constexpr Rect kFirstStripUncovered = {18, 113, 284, 114};
constexpr Rect kCurtainTop = {50, 10, 274, 11};
constexpr int kCurtainFallsFrom = 16;

}  // namespace

Stage::Stage(Services& services)
    : services_(services),
      screen_(services.screen),
      house_(services.LoadImage("revue")),
      backdrop_(services.LoadImage("backdrop")) {}

void Stage::OpenHouse() {
  screen_.SetMode(ScreenMode::Scene);
  screen_.ResetPalette();
  screen_.Clear();
  services_.clock.PauseTicks(1);
  screen_.DrawSprite(house_, kSceneCorner);
}

void Stage::HouseLightsDown() {
  for (int step = 1; step <= kDimmerSteps; ++step) {
    screen_.Box(kDarknessClosesFrom.grown(-step), Colour::Black);
    services_.clock.DelayLoop(kDimmerDelay);
  }
}

void Stage::HouseLightsUp() {
  services_.clock.PauseTicks(1);
  // The farewell ends with the spotlight put out, so the palette is reset before the house is
  // drawn.
  screen_.ResetPalette();
  screen_.DrawSprite(house_, kSceneCorner);
  for (const Rect part : kUsherette) screen_.FillBox(part, Colour::Black);
}

void Stage::SpotlightOn() { screen_.ResetPalette(); }

// Light blue takes on the shade of blue, so the painted beam no longer stands out.
void Stage::SpotlightOff() { screen_.SetPalette({{Colour::LightBlue, Shade::Blue}}); }

void Stage::CurtainUp(const Pose& pose, const Picture& scenery) {
  services_.clock.PauseTicks(1);
  screen_.CopyPage(Page::Front, Page::Back);
  screen_.ShowPage(Page::Back);  // the audience sees this copy while the scene is set
  screen_.FillBox(kOpening, Colour::Blue);
  screen_.DrawSprite(scenery, kOpening.topLeft());
  // Saved before the performer is drawn, or Show would paint the first pose back in each time.
  emptyStage_ = screen_.ScreenToBuffer(kOpening);
  Show(pose);

  // The strips climb by two from row 113 to row 17, 49 in all.
  for (Rect rows = kFirstStripUncovered; rows.top >= kOpening.top;
       rows = rows + Point{0, -kCurtainStep}) {
    services_.clock.DelayLoop(kCurtainDelay);
    const Picture strip = screen_.ScreenToBuffer(rows);
    screen_.SetDrawPage(Page::Back);
    screen_.BufferToScreen(strip, rows.topLeft());
    // Back to the front page before the Esc check, which may throw. The next strip is read from
    // this page, and later drawing belongs on it.
    screen_.SetDrawPage(Page::Front);
    LetPlayerLeave();
  }
  screen_.ShowPage(Page::Front);
}

void Stage::CurtainDown() {
  const Picture strip = screen_.ScreenToBuffer(kCurtainTop);
  // Copies land at rows 16, 18 and so on to 98. The last also covers row 99, which the black
  // auditorium then takes back.
  for (int y = kCurtainFallsFrom; y <= kOpening.bottom; y += kCurtainStep) {
    services_.clock.DelayLoop(kCurtainDelay);
    screen_.BufferToScreen(strip, {kCurtainTop.left, y});
    LetPlayerLeave();
  }
  screen_.FillBox(kAuditorium, Colour::Black);
}

void Stage::Show(const Pose& pose) {
  screen_.BufferToScreen(emptyStage_, kOpening.topLeft());
  screen_.DrawSprite(pose.picture, pose.at);
}

void Stage::ChangeScenery() { services_.clock.PauseTicks(kSceneChangeTicks); }

void Stage::LetPlayerLeave() {
  if (services_.input.ReadKey() != Key::Esc) return;
  // A rising curtain has the back page on show, so the page that is drawn on must be shown before
  // leaving.
  screen_.ShowPage(Page::Front);
  throw WalkedOut{};
}

}  // namespace krav::revue
