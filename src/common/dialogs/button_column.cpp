/*
 * Draws a menu panel that widens with its longest text and lengthens with its number of buttons,
 * and matches presses to the buttons. The caller keeps the faces from DrawButtonColumn and passes
 * them back with each press. Nothing here waits for input or restores what was under the panel.
 */
#include "common/dialogs/button_column.h"

#include <algorithm>

#include "common/dialogs/button.h"
#include "common/text/layout.h"

namespace krav {
namespace {

constexpr int kFirstButtonTop = 76;
constexpr int kButtonPitch = 25;

// Black lines along the top and left, where a raised button has white ones, make the frame look
// sunken.
void DrawSunkenHeading(Screen& screen, std::string_view heading) {
  const int x = CentredX(heading);
  const Rect frame = {x - kCellSize, 54, x + TextWidth(heading) + kCellSize, 68};
  screen.Box(frame, Colour::LightGrey);
  screen.Line(frame.topLeft(), {frame.left, frame.bottom}, Colour::Black);
  screen.Line(frame.topLeft(), {frame.right, frame.top}, Colour::Black);
  screen.TextAtPixel(heading, {x, 58}, {Colour::LightGrey, Colour::DarkGrey});
}

}  // namespace

std::vector<Rect> DrawButtonColumn(Screen& screen, std::string_view heading,
                                   const std::vector<std::string>& labels) {
  // The heading counts too, so a long one widens the buttons as well.
  int longest = TextLength(heading);
  for (const std::string& label : labels) longest = std::max(longest, TextLength(label));
  const int halfWidth = 5 * longest;
  // Three labels put the bottom at 155, while the last button starts at 76 + 2 * 25 = 126.
  const int bottom = 80 + kButtonPitch * static_cast<int>(labels.size());
  screen.FramedBox({300 - halfWidth, 45, 343 + halfWidth, bottom}, Colour::DarkGrey, Colour::Black);
  DrawSunkenHeading(screen, heading);

  std::vector<Rect> faces;
  Rect face =
      Rect::At({kTableMiddleX - halfWidth, kFirstButtonTop}, {2 * halfWidth + 1, kButtonHeight});
  for (const std::string& label : labels) {
    DrawButton(screen, face, label, CentredX(label) + 2);
    faces.push_back(face);
    face = face + Point{0, kButtonPitch};
  }
  return faces;
}

// The buttons must still be on the screen, as the flash shifts the pixels that are there.
std::optional<int> PressColumnButton(Services& services, const std::vector<Rect>& faces, Point at) {
  const auto hit = std::ranges::find_if(faces, [&](Rect face) { return face.surrounds(at); });
  if (hit == faces.end()) return std::nullopt;
  FlashButton(services, hit->grown(1));
  return static_cast<int>(hit - faces.begin());
}

}  // namespace krav
