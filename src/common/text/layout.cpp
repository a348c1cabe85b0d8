/*
 * Turns text lengths into start positions and blanks, so that callers can centre or pad a text.
 * Columns are worked out in cells and TextAround in pixels.
 */
#include "common/text/layout.h"

#include <algorithm>
#include <cmath>

namespace krav {

// llrint follows the current rounding mode, which is half to even by default.
std::int64_t RoundHalfEven(double value) { return std::llrint(value); }

// Around column 41, five letters give 38.5 and seven give 37.5, and both start at 38.
int CentredColumn(std::string_view text, int middle) {
  return static_cast<int>(RoundHalfEven(middle - TextLength(text) / 2.0));
}

void CentredText(Screen& screen, std::string_view text, int row, Ink ink, int middle) {
  screen.TextAtCell(text, {row, CentredColumn(text, middle)}, ink);
}

void TextAround(Screen& screen, std::string_view text, Point middle, Ink ink) {
  screen.TextAtPixel(text, middle - Point{TextWidth(text) / 2, 0}, ink);
}

// A negative count becomes 0, as it would turn into a huge length in the string's constructor. The
// padding functions rely on this for texts longer than the width.
std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

std::string PaddedLeft(std::string_view text, int width) {
  return Blanks(width - TextLength(text)).append(text);
}

std::string PaddedRight(std::string_view text, int width) {
  return std::string(text) + Blanks(width - TextLength(text));
}

}  // namespace krav
