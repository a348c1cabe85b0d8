/*
 * Rolls the plane leftwards along a runway and slows it to a stop. Land paints the airfield in
 * layers, copies the finished screen to a buffer, and at each step restores that copy before
 * drawing the shadow and the plane at the new place. Braking is done by lengthening the delay
 * between steps, not by shortening the steps. A skip and a full roll end alike, with the sound
 * brought to an end before the wipe.
 */
#include "common/effects/effects.h"
#include "common/effects/wipes.h"
#include "game/flight/night_flight.h"

namespace krav::game {
namespace {

constexpr Rect kSky = {0, 0, 638, 99};
constexpr Rect kCity = {100, 135, 738, 139};
constexpr int kLights = 100;
constexpr Rect kRunway = {0, 202, 639, 227};
constexpr int kCentreLineY = 213;

constexpr Point kTouchdown = {415, 160};
constexpr int kBrakeX = 306;
constexpr int kStopX = 71;
constexpr int kRollStep = 3;
constexpr int kBraking = 15;  // DelayLoop units more for every step
constexpr Duration kRollPace = std::chrono::milliseconds(20);

void DrawHorizon(Services& services) {
  Screen& screen = services.screen;
  Chance& chance = services.chance;
  for (int star = 0; star < kLights; ++star) {
    const Point at = chance.PointIn(kSky);
    screen.Plot(at, chance.OneIn(3) ? Colour::LightGrey : Colour::White);
  }
  const Picture mountains = services.LoadImage("mtn");
  for (const int x : {0, 320}) screen.DrawSprite(mountains, {x, kSky.bottom + 1});
  for (int light = 0; light < kLights; ++light) {
    const Point at = chance.PointIn(kCity);
    screen.Plot(at, static_cast<Colour>(chance.Below(std::size(kDefaultPalette))));
  }
}

void DrawTaxiways(Screen& screen) {
  screen.Line({0, 150}, {639, 150}, Colour::Blue);
  screen.FillBox({0, 152, 639, 157}, Colour::DarkGrey);
  screen.Line({0, 159}, {639, 159}, Colour::LightBlue);
  screen.DrawStrokes({10, 201}, Colour::DarkGrey, "m+30,-47 r15 m+5,47 l50");
  screen.Paint({42, 170}, Colour::DarkGrey, Colour::DarkGrey);
  screen.Line({35, 160}, {7, 201}, Colour::LightBlue);
  screen.Line({57, 160}, {62, 201}, Colour::LightBlue);
}

void DrawRunway(Screen& screen) {
  screen.FillBox(kRunway, Colour::LightGrey);
  screen.Line({kRunway.left, kCentreLineY}, {kRunway.right, kCentreLineY}, Colour::White);
  for (int x = 1; x <= kRunway.right; x += 2) screen.Plot({x, kRunway.top - 2}, Colour::White);
  for (int x = 1; x <= kRunway.right; x += 3) screen.Plot({x, kRunway.bottom + 3}, Colour::White);
}

// The hull, and the near wing sweeping back from it.
void DrawShadow(Screen& screen, Point planeAt) {
  const Point nose = planeAt + Point{10, 45};
  for (int row = 0; row < 5; ++row) {
    // The insets are 12, 6, 0, 6 and 12, so the middle row runs the full 200 pixels and the outer
    // ones from 12 to 164: the tail tapers three times as fast as the nose.
    const int inset = 6 * std::abs(row - 2);
    screen.Line(nose + Point{inset, row}, nose + Point{200 - 3 * inset, row}, Colour::DarkGrey);
  }
  for (int row = 5; row < 16; ++row) {
    // The left end moves 6 pixels a row and the right end 3, so the wing narrows from 47 pixels at
    // row 5 to 17 at row 15.
    screen.Line(nose + Point{50 + 6 * row, row}, nose + Point{112 + 3 * row, row},
                Colour::DarkGrey);
  }
}

}  // namespace

void Land(Services& services) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  DrawHorizon(services);
  DrawTaxiways(screen);
  DrawRunway(screen);
  screen.DrawSprite(services.LoadImage("airfield"), {0, 0});

  // Taken before the plane is drawn, so that restoring it wipes out the plane and shadow of the
  // step before.
  const Picture airfield = screen.ScreenToBuffer(screen.bounds());
  const Picture plane = services.LoadImage("plane_w");
  int landingDelay = 0;
  for (Point at = kTouchdown; at.x >= kStopX; at.x -= kRollStep) {
    screen.BufferToScreen(airfield, {0, 0});
    DrawShadow(screen, at);
    screen.DrawSprite(plane, at);
    // The first slowed step is at x 304 and the last at 73, which makes 78 of them and a final
    // delay of 1170 units.
    if (at.x < kBrakeX) landingDelay += kBraking;
    services.clock.DelayLoop(landingDelay);
    PlayAirout2Sound(services);
    if (!WatchFrame(services, kRollPace)) break;
  }
  services.sound.EndSoundLoop();
  services.sound.WaitSoundEnd();
  ClosingBoxWipe(services);
}

}  // namespace krav::game
