/*
 * Shows short texts on framed plates with a shadow. Face and Shadow measure from where the text
 * starts, and both DrawPlate and PlateArea use them, so the area reported follows what is drawn.
 */
#include "common/table/plates.h"

#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr int kBannerY = 100;

// From where the text starts.
Rect Face(std::string_view text) { return {-3, -7, TextWidth(text) + 2, 13}; }
Rect Shadow(std::string_view text) { return {3, 2, TextWidth(text) + 8, 20}; }

}  // namespace

void DrawBlankPlate(Screen& screen, Rect face, Rect shadow) {
  // The shadow goes first, so that the face covers most of it.
  screen.BufferToScreen(Picture(shadow.size(), Colour::DarkGrey), shadow.topLeft(), Blend::And);
  screen.FramedBox(face, kPlateInk.background, kPlateInk.foreground);
}

void DrawPlate(Screen& screen, std::string_view text, Point at) {
  DrawBlankPlate(screen, Face(text) + at, Shadow(text) + at);
  screen.TextAtPixel(ZeroToLetterO(std::string(text)), at, kPlateInk);
}

Rect PlateArea(std::string_view text, Point at) {
  // Face and shadow together: a text 40 wide reaches from -3, -7 to 48, 20.
  return Rect{Face(text).left, Face(text).top, Shadow(text).right, Shadow(text).bottom} + at;
}

Point PlateSpot(Point cardSpot, std::string_view text, bool growsLeft) {
  // Growing left, the text ends 40 to the right of the card's spot: one 64 wide starts 24 to the
  // left of it.
  return cardSpot + Point{growsLeft ? 40 - TextWidth(text) : 0, 25};
}

void ShowBanner(Services& services, std::string_view text) {
  // Must come before the plate, as it keeps the table that the plate covers.
  const KeptArea table(services.screen);
  DrawPlate(services.screen, text, {CentredX(text), kBannerY});
  services.input.WaitClick();
}

}  // namespace krav
