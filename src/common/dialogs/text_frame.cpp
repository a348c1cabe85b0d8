/*
 * Lays down a black box first and then writes the frame over it as rows of text, so that only the
 * offset edge of the box remains as a shadow.
 */
#include "common/dialogs/text_frame.h"

#include <string>

namespace krav {
namespace {

struct FrameRow {
  char left;
  char middle;
  char right;
};

constexpr FrameRow kTop = {'\xDA', '\xC4', '\xBF'};
constexpr FrameRow kSides = {'\xB3', ' ', '\xB3'};
constexpr FrameRow kBottom = {'\xC0', '\xC4', '\xD9'};
constexpr Ink kFrameInk = {Colour::LightGrey, kFramedInk.background};
constexpr Point kShadowOffset = {2, 2};

}  // namespace

void TextFrame(Screen& screen, Cell first, Cell last) {
  const Point corner = Cell{first.row - 1, first.column - 1}.topLeft();
  const Point beyond = Cell{last.row + 2, last.column + 2}.topLeft();
  screen.FillBox(Rect{corner.x, corner.y, beyond.x - 1, beyond.y - 1} + kShadowOffset,
                 Colour::Black);

  const auto drawRow = [&](int row, FrameRow parts) {
    // The last column must lie beyond the first, or this length goes negative. Columns 10 and 20
    // give 9 middle characters, and the row then covers columns 9 to 21 with its sides and
    // margins.
    const std::string middle(last.column - first.column - 1, parts.middle);
    screen.TextAtCell(' ' + (parts.left + middle + parts.right) + ' ', {row, first.column - 1},
                      kFrameInk);
  };
  drawRow(first.row - 1, kTop);
  for (int row = first.row; row <= last.row; ++row) drawRow(row, kSides);
  drawRow(last.row + 1, kBottom);
}

}  // namespace krav
