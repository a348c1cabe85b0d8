// A bitmap font, read from its text grid (see docs/pictures.md).
#pragma once

#include <array>
#include <string_view>

#include "services/picture.h"

namespace krav {

class Font {
 public:
  // Throws std::invalid_argument, naming the line, when the grid is malformed.
  explicit Font(std::string_view grid);

  // White where the character has ink. Empty for a character that the font lacks.
  const Picture& glyph(char character) const {
    return glyphs_[static_cast<unsigned char>(character)];
  }

 private:
  std::array<Picture, 256> glyphs_;
};

}  // namespace krav
