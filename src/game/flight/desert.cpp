/*
 * Shows a plane hanging still over a desert at night while the ground rolls beneath it, which is
 * what makes it seem to fly. DrawNight paints the scene once; the loop then shifts the ground,
 * repaints the two plane lights and waits one tick per step. The closing wipe runs whether the
 * steps run out or the player skips.
 */
#include "common/effects/wipes.h"
#include "common/scenes/scene.h"
#include "game/flight/night_flight.h"

namespace krav::game {
namespace {

constexpr Rect kSky = {0, 0, 318, 139};
constexpr int kHazeTop = 100;
constexpr int kStars = 35;
constexpr Rect kGround = {0, 150, 319, 199};
constexpr Rect kPlain = {0, 185, 319, 199};
constexpr Rect kPlainAhead = {0, 185, 49, 199};
constexpr int kGroundLights = 10;
constexpr Colour kLightColours[] = {Colour::Yellow, Colour::White, Colour::LightGrey};
constexpr int kNewLightOdds = 20;  // for each colour, at every step
constexpr Point kPlaneAt = {75, 30};
constexpr Rect kAroundPlane = Rect::At(kPlaneAt, {170, 20});
constexpr int kGlints = 10;
constexpr Point kWingLight = {220, 69};
constexpr Point kTailLight = {275, 32};
constexpr int kSteps = 49;
constexpr int kStepsPerBlink = 5;

void DrawNight(Services& services) {
  Screen& screen = services.screen;
  Chance& chance = services.chance;
  screen.SetMode(ScreenMode::Scene);
  screen.FillBox(kGround, Colour::DarkGrey);
  screen.DrawSprite(services.LoadImage("mtn"), kGround.topLeft());
  for (int star = 0; star < kStars; ++star) {
    const Point at = chance.PointIn(kSky);
    // From row 100 down the stars are grey, as if seen through haze; higher up one in three is.
    screen.Plot(at, chance.OneIn(3) || at.y >= kHazeTop ? Colour::LightGrey : Colour::White);
  }
  screen.DrawSprite(services.LoadImage("plane_w"), kPlaneAt);
  for (int glint = 0; glint < kGlints; ++glint) {
    screen.Plot(chance.PointIn(kAroundPlane), Colour::LightGrey);
  }
  for (int light = 0; light < kGroundLights; ++light) {
    const Point at = chance.PointIn(kPlain);
    screen.Plot(at, chance.Pick(kLightColours));
  }
}

// Now and then a new light comes into view.
void MoveGround(Screen& screen, Chance& chance) {
  RollBand(screen, kGround, 1);
  // One draw settles both whether a light appears and its colour: 0 is yellow, 1 white, 2 light
  // grey, and 3 to 19 bring none. That is 3 in 20, or about seven lights over the 49 steps.
  const int draw = chance.Below(kNewLightOdds);
  if (draw < std::ssize(kLightColours)) {
    screen.Plot(chance.PointIn(kPlainAhead), kLightColours[draw]);
  }
}

void DrawPlaneLights(Screen& screen, bool blink) {
  screen.FillBox(Rect::At(kWingLight, {2, 1}), blink ? Colour::LightRed : Colour::Red);
  screen.FillBox(Rect::At(kTailLight, {2, 1}), blink ? Colour::DarkGrey : Colour::White);
}

}  // namespace

void FlyOverDesert(Services& services) {
  DrawNight(services);
  for (int step = 1; step <= kSteps; ++step) {
    MoveGround(services.screen, services.chance);
    // True at steps 5, 10 and so on to 45: the wing light brightens while the tail light goes
    // dark.
    DrawPlaneLights(services.screen, step % kStepsPerBlink == 0);
    if (!WatchFrame(services, Ticks(1))) break;
  }
  ClosingBoxWipe(services);
}

}  // namespace krav::game
