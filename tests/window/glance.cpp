/*
 * Finds text by drawing it in the game's font and laying that pattern over the captured picture at
 * one position after another. Find tries both screen modes, and FindInRow a single row of the
 * table screen. Both rely on Search, which works in the game's pixels and turns a hit into a point
 * on the desktop.
 */
#include "window/glance.h"

#include "common/text/layout.h"
#include "support/workbench.h"

namespace krav {
namespace {

// White on black, in the game's own font.
Picture Lettering(std::string_view text) {
  // Shared by all lookups. Remains of a longer text do no harm, as only the width of the new one
  // is copied.
  static Workbench bench;
  Screen& screen = bench.services().screen;
  screen.TextAtPixel(text, {}, {Colour::White, Colour::Black});
  return screen.ScreenToBuffer(Rect::At({}, {TextWidth(text), kCellSize}));
}

}  // namespace

std::optional<Point> Glance::Find(std::string_view text) const {
  const Picture letters = Lettering(text);
  for (const Size screen : {kTableScreen, kSceneScreen}) {
    if (const auto at = Search(letters, screen, 0, screen.height - kCellSize)) return at;
  }
  return std::nullopt;
}

std::optional<Point> Glance::FindInRow(std::string_view text, int y) const {
  return Search(Lettering(text), kTableScreen, y, y);
}

std::optional<Point> Glance::Search(const Picture& letters, Size screen, int firstY,
                                    int lastY) const {
  for (int y = firstY; y <= lastY; ++y) {
    for (int x = 0; x + letters.size().width <= screen.width; ++x) {
      if (!Matches(letters, screen, {x, y})) continue;
      // On a picture of 800x600, the table screen's pixel (100, 50) is stretched to (125, 86).
      return area_.topLeft() +
             Stretched(letters.bounds().centre() + Point{x, y}, screen, area_.size());
    }
  }
  return std::nullopt;
}

// The first white pixel of the pattern settles the ink and the first black one the paper; the
// others must agree. Ink equal to paper is refused, or a plain surface would pass for any text.
bool Glance::Matches(const Picture& letters, Size screen, Point corner) const {
  std::optional<std::uint32_t> ink;
  std::optional<std::uint32_t> paper;
  for (Point at; at.x < letters.size().width; ++at.x) {
    for (at.y = 0; at.y < kCellSize; ++at.y) {
      const std::uint32_t colour = ColourAt(corner + at, screen);
      std::optional<std::uint32_t>& due = letters[at] == Colour::White ? ink : paper;
      if (!due) due = colour;
      if (colour != due || ink == paper) return false;
    }
  }
  return true;
}

std::uint32_t Glance::ColourAt(Point at, Size screen) const {
  const Point inWindow = Stretched(at, screen, area_.size());
  return pixels_[inWindow.y * area_.width() + inWindow.x];
}

}  // namespace krav
