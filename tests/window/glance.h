// One look at the game's window, in which writing can be found by the shapes of its letters.
#pragma once

#include <optional>
#include <string_view>

#include "services/picture.h"
#include "window/desktop_window.h"

namespace krav {

class Glance {
 public:
  explicit Glance(const DesktopWindow& window)
      : area_(window.picture()), pixels_(window.Pixels()) {}

  // The middle of the text on the desktop. It may be in either screen mode and any two colours.
  std::optional<Point> Find(std::string_view text) const;
  // Only where the text's top lies on this row of the table screen.
  std::optional<Point> FindInRow(std::string_view text, int y) const;

 private:
  std::optional<Point> Search(const Picture& letters, Size screen, int firstY, int lastY) const;
  bool Matches(const Picture& letters, Size screen, Point corner) const;
  std::uint32_t ColourAt(Point at, Size screen) const;

  Rect area_;
  std::vector<std::uint32_t> pixels_;
};

constexpr Size kTableScreen = {640, 350};
constexpr Size kSceneScreen = {320, 200};

// The middle of a pixel of the game's screen, when that is stretched over a window.
constexpr Point Stretched(Point at, Size screen, Size window) {
  return {(2 * at.x + 1) * window.width / (2 * screen.width),
          (2 * at.y + 1) * window.height / (2 * screen.height)};
}

}  // namespace krav
