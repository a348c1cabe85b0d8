// Measuring, padding and centring text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/screen.h"

namespace krav {

// The middle of the table screen and of a scene, as a text column and in pixels.
constexpr int kTableMiddleColumn = 41;
constexpr int kSceneMiddleColumn = 21;
constexpr int kTableMiddleX = 321;
constexpr int kSceneMiddleX = 161;

// To the nearest whole number, a half going to the even one.
std::int64_t RoundHalfEven(double value);

constexpr int TextLength(std::string_view text) { return static_cast<int>(text.size()); }
constexpr int TextWidth(std::string_view text) { return kCellSize * TextLength(text); }

// Where a text starts that is centred on a column.
int CentredColumn(std::string_view text, int middle = kTableMiddleColumn);
// Where a text starts that is centred on the table screen by pixels.
constexpr int CentredX(std::string_view text) { return kTableMiddleX - TextWidth(text) / 2; }

void CentredText(Screen& screen, std::string_view text, int row, Ink ink,
                 int middle = kTableMiddleColumn);

// The text is centred on the point's x.
void TextAround(Screen& screen, std::string_view text, Point middle, Ink ink);

std::string Blanks(int count);
// A longer text stays as it is.
std::string PaddedLeft(std::string_view text, int width);
std::string PaddedRight(std::string_view text, int width);

}  // namespace krav
