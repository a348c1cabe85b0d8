// The sixteen attributes that are drawn with, and the display colours they are shown in.
#pragma once

#include <array>
#include <cstdint>

namespace krav {

// Attributes 0 to 15, named after what the default palette shows for them.
enum class Colour : std::uint8_t {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// One of the display's 64 colours. From the lowest bit: two thirds of blue, green and red, then
// one third of each. Those that the game puts in its palettes have names.
enum class Shade : std::uint8_t {
  Blue = 1,
  Teal = 3,
  Navy = 8,
  Crimson = 12,
  Ochre = 14,
  Felt = 16,
  Maroon = 32,
  Orange = 38,
  Skin = 39,
  Gold = 54,
  Cream = 55,
};

constexpr std::uint32_t RgbOf(Shade shade) {
  const auto level = [bits = static_cast<unsigned>(shade)](int bit) {
    return (bits >> bit & 1U) * 0xAAU + (bits >> (bit + 3) & 1U) * 0x55U;
  };
  return level(2) << 16 | level(1) << 8 | level(0);
}

using Palette = std::array<Shade, 16>;

constexpr Palette kDefaultPalette = {
    Shade{0},  Shade{1},  Shade{2},  Shade{3},  Shade{4},  Shade{5},  Shade{20}, Shade{7},
    Shade{56}, Shade{57}, Shade{58}, Shade{59}, Shade{60}, Shade{61}, Shade{62}, Shade{63}};

}  // namespace krav
