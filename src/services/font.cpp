/*
 * Turns a text grid into one picture for each of the 256 character codes. A line that starts with
 * '=' names the characters that the next rows of dots belong to, one word of a row to each. The
 * rows pile up by character code while the lines are read, and Glyph makes them into pictures at
 * the end. Other lines are skipped, though they count in the line number of an error.
 */
#include "services/font.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace krav {
namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

Picture Glyph(const std::vector<std::string>& rows) {
  Picture glyph(
      {rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size())});
  for (int y = 0; y < glyph.size().height; ++y) {
    for (int x = 0; x < glyph.size().width; ++x) {
      if (rows[y][x] == '#') glyph[{x, y}] = Colour::White;
    }
  }
  return glyph;
}

}  // namespace

Font::Font(std::string_view grid) {
  std::array<std::vector<std::string>, 256> rows;
  std::vector<unsigned char> characters;
  std::istringstream lines{std::string(grid)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    std::vector<std::string> words = Words(line);
    if (line.starts_with('=')) {
      characters.clear();
      for (const std::string& name : std::span(words).subspan(1)) {
        // A single character stands for itself, a longer name is a decimal code: "A" and "65" are
        // the same.
        characters.push_back(name.size() == 1 ? name[0] : std::stoi(name));
      }
    } else if (!words.empty() && line.find_first_not_of("#. ") == std::string::npos) {
      const auto fault = [&] {
        return std::invalid_argument("line " + std::to_string(number) + " does not fit its glyphs");
      };
      if (words.size() != characters.size()) throw fault();
      for (std::size_t i = 0; i < words.size(); ++i) {
        std::vector<std::string>& glyph = rows[characters[i]];
        // Glyph takes the width from the first row and indexes the others by it.
        if (!glyph.empty() && glyph[0].size() != words[i].size()) throw fault();
        glyph.push_back(std::move(words[i]));
      }
    }
  }
  std::ranges::transform(rows, glyphs_.begin(), Glyph);
}

}  // namespace krav
