/*
 * Draws a row of buttons sized to their labels, waits until one is chosen by key or mouse, and
 * restores the screen. Labels, faces and keys share one order, so a position in any of them is the
 * answer. An attempt that chooses nothing yields no value, and ChooseButton simply waits again.
 */
#include "common/dialogs/button_bar.h"

#include <algorithm>
#include <optional>

#include "common/dialogs/button.h"
#include "common/text/layout.h"

namespace krav {
namespace {

constexpr int kButtonGap = 5;

int NominalWidth(const std::vector<std::string>& labels) {
  int width = 0;
  for (const std::string& label : labels) width += TextWidth(label) + 2 * kCellSize + kButtonGap;
  return width;
}

// DrawBar makes each face two pixels wider than NominalWidth counts; one pixel for each button is
// added here.
Rect PanelOf(const ButtonBar& bar) {
  const int width = NominalWidth(bar.labels) + static_cast<int>(bar.labels.size());
  return Rect{-kButtonGap, 0, width, 22} + bar.origin;
}

// Returns the buttons' faces.
std::vector<Rect> DrawBar(Screen& screen, const ButtonBar& bar) {
  screen.FramedBox(PanelOf(bar), Colour::DarkGrey, Colour::Black);
  std::vector<Rect> faces;
  // The face starts one pixel left of the origin and its label a pixel and a cell further in, so
  // the first label begins at origin.x + kCellSize.
  Point corner = bar.origin + Point{-1, 3};
  for (const std::string& label : bar.labels) {
    const Rect face = Rect::At(corner, {TextWidth(label) + 2 * (kCellSize + 1), kButtonHeight});
    DrawButton(screen, face, label, face.left + 1 + kCellSize);
    faces.push_back(face);
    corner.x += face.width() + kButtonGap;
  }
  return faces;
}

// False if the player took the press back.
bool Press(Services& services, const ButtonBar& bar, Rect face) {
  if (!bar.choosesOnRelease) {
    FlashButton(services, face.grown(1));
    return true;
  }
  Input& input = services.input;
  const PressedLook pressed(services.screen, face.grown(1));
  input.MouseShow();
  bool onButton = true;
  // Ends when the button is let go or the pointer leaves the face. Sliding off is final: moving
  // back does not restore the choice.
  while (onButton && input.MouseButtonsDown().left != 0) {
    onButton = face.contains(input.PointerPosition());
  }
  input.MouseHide();
  return onButton;
}

// None means that nothing was chosen yet, not that the player cancelled.
std::optional<int> AwaitChoice(Services& services, const ButtonBar& bar,
                               const std::vector<Rect>& faces) {
  const Gesture gesture = services.input.WaitKeyOrClick();
  if (gesture.key != Key::None) {
    const auto key = std::ranges::find(bar.keys, gesture.key);
    // With no keys given, every key press ends here and is ignored.
    if (key == bar.keys.end()) return std::nullopt;
    return static_cast<int>(key - bar.keys.begin());
  }
  if (!gesture.left && !bar.rightPressRepeats) return std::nullopt;

  const Point at = services.input.LastPressPosition();
  const auto hit = std::ranges::find_if(faces, [&](Rect face) { return face.contains(at); });
  if (hit == faces.end()) {
    if (bar.onMiss) bar.onMiss(at);
    return std::nullopt;
  }
  if (!Press(services, bar, *hit)) return std::nullopt;
  return static_cast<int>(hit - faces.begin());
}

}  // namespace

// Dividing by 2.0 keeps the half pixel, which then rounds to even: around 320, a width of 101
// gives 269.5 and so 270, while 103 gives 268.5 and so 268.
int CentredBarX(const std::vector<std::string>& labels, int middle) {
  return static_cast<int>(RoundHalfEven(middle - NominalWidth(labels) / 2.0));
}

// There is no way out but a choice, so a bar with neither labels nor keys would never return.
int ChooseButton(Services& services, const ButtonBar& bar) {
  // The last button's shadow may reach past the panel.
  const KeptArea under(services.screen, PanelOf(bar).grown(kButtonGap));
  const std::vector<Rect> faces = DrawBar(services.screen, bar);
  if (!bar.takesEarlyPresses) services.input.ForgetPresses();
  while (true) {
    if (const std::optional<int> choice = AwaitChoice(services, bar, faces)) return *choice;
  }
}

}  // namespace krav
