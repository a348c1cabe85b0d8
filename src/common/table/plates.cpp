#include "common/table/plates.h"

#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr int kBannerY = 100;

}  // namespace

void DrawBlankPlate(Screen& screen, Rect face, Rect shadow) {
  screen.BufferToScreen(Picture(shadow.size(), Colour::DarkGrey), shadow.topLeft(), Blend::And);
  screen.FramedBox(face, kPlateInk.background, kPlateInk.foreground);
}

void DrawPlate(Screen& screen, std::string_view text, Point at) {
  const int width = TextWidth(text);
  DrawBlankPlate(screen, Rect{-3, -7, width + 2, 13} + at, Rect{3, 2, width + 8, 20} + at);
  screen.TextAtPixel(ZeroToLetterO(std::string(text)), at, kPlateInk);
}

Point PlateSpot(Point cardSpot, std::string_view text, bool growsLeft) {
  return cardSpot + Point{growsLeft ? 40 - TextWidth(text) : 0, 25};
}

void ShowBanner(Services& services, std::string_view text) {
  const KeptArea table(services.screen);
  DrawPlate(services.screen, text, {CentredX(text), kBannerY});
  services.input.WaitClick();
}

}  // namespace krav
