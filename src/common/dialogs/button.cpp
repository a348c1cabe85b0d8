/*
 * Draws the raised button and makes any area of the screen look pressed by shifting its pixels, so
 * no second picture of a button is needed.
 */
#include "common/dialogs/button.h"

namespace krav {
namespace {

constexpr int kFlashTicks = 3;

}  // namespace

void DrawButton(Screen& screen, Rect face, std::string_view label, int labelX) {
  // The shadow goes first, so that the face covers all but its right and bottom edges.
  screen.FillBox(face + Point{2, 2}, Colour::Black);
  screen.FramedBox(face, Colour::LightGrey, Colour::DarkGrey);
  screen.Line(face.topLeft(), {face.right - 1, face.top}, Colour::White);
  screen.Line(face.topLeft(), {face.left, face.bottom - 1}, Colour::White);
  screen.TextAtPixel(label, {labelX, face.top + (face.height() - kCellSize) / 2},
                     {Colour::Black, Colour::LightGrey});
}

// One pixel more is kept all round because the shifted copy spills over the right and bottom
// edges.
PressedLook::PressedLook(Screen& screen, Rect area) : kept_(screen, area.grown(1)) {
  screen.CopyArea(area, area.topLeft() + Point{1, 1});
}

void FlashButton(Services& services, Rect area) {
  const PressedLook pressed(services.screen, area);
  services.clock.PauseTicks(kFlashTicks);
}

}  // namespace krav
