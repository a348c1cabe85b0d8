/*
 * Paints a machine from back to front: the room, the light, the body, a copy of its flank as the
 * neighbour, and last what stands on the counter. The meters, the buttons and the flashing light
 * are then drawn over that picture. PushButton and FlashLight hold on to the area they change for
 * as long as they run.
 */
#include "common/machines/fittings.h"

#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr Colour kWallColour = Colour::LightGreen;
constexpr Rect kWall = {0, 0, 639, 280};
constexpr Rect kCounter = {0, 281, 639, 349};
constexpr Rect kCounterEdge = {0, 340, 639, 340};
// Seen again at the left of the screen, this passes for the next machine in the row.
constexpr Rect kRightFlank = {485, 0, 560, 349};

constexpr int kPushTicks = 3;
constexpr int kAlarmBeats = 500;
constexpr int kBeatDelay = 150;
// Fewer than three flashes a second, which is easy on the eye.
constexpr int kBeatsInColour = 25;

void DrawRoom(Services& services) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  // LightGreen appears as maroon from here on, so anything else drawn in it takes the wall's
  // shade.
  screen.ResetPalette({{kWallColour, Shade::Maroon}, {Colour::LightMagenta, Shade::Orange}});
  screen.FillBox(kWall, kWallColour);
  screen.FillBox(kCounter, Colour::Brown);
  screen.FillBox(kCounterEdge, Colour::DarkGrey);
  screen.DrawSprite(services.LoadImage("decor"), kWall.topLeft());
}

void DrawAll(Services& services, std::span<const PlacedPicture> pictures) {
  for (const PlacedPicture& picture : pictures) {
    services.screen.DrawSprite(services.LoadImage(picture.name), picture.at);
  }
}

}  // namespace

void DrawMachine(Services& services, const MachineLook& look) {
  Screen& screen = services.screen;
  DrawRoom(services);
  screen.DrawSprite(ImageArchive(services.files, kMachineArchive).Load(look.lightRecord),
                    look.lightAt);
  DrawAll(services, look.body);
  // Has to follow the body, which it copies, and come before the counter's pictures, which could
  // otherwise appear at the neighbour too.
  screen.CopyArea(kRightFlank, kWall.topLeft());
  DrawAll(services, look.onTheCounter);
}

void Meter::Show(Screen& screen, int number) const {
  const std::string text = PaddedLeft(NumberText(number), leastLength);
  // Clears the old number, which may have been longer. For a window from 100 to 131 and a text 32
  // wide, the next line starts at 132 - 32 = 100.
  screen.FillBox(window, ink.background);
  screen.TextAtPixel(text, {window.right + 1 - TextWidth(text), window.top}, ink);
}

void PushButton(Services& services, Rect face) {
  Screen& screen = services.screen;
  // One pixel wider than the face, to take in the row that the lowered copy covers.
  const KeptArea kept(screen, face.grown(1));
  screen.CopyArea(face, face.topLeft() + Point{0, 1});
  services.clock.PauseTicks(kPushTicks);
}

void FlashLight(Services& services, const Light& light, const std::function<void()>& alarm) {
  const KeptArea kept(services.screen, light.glass);
  for (int beat = 0; beat < kAlarmBeats; ++beat) {
    // Called at all 500 beats, and the time it takes slows the flashing.
    alarm();
    // Beats 0 to 24 are bright, 25 to 49 dim, and so on. The gleam is drawn again each time
    // because this fill covers it.
    services.screen.FillBox(light.glass, beat / kBeatsInColour % 2 == 0 ? light.bright : light.dim);
    services.screen.FillBox(light.gleam, Colour::White);
    services.clock.DelayLoop(kBeatDelay);
  }
}

}  // namespace krav
