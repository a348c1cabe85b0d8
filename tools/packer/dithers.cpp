/*
 * Builds SVG patterns that imitate blends by setting whole pixels in a fixed 4 by 4 arrangement.
 * AppendDither reads the colours and measures from the id, then hands AppendPattern a tile and a
 * function that places each pixel along the list of colours. Dithered turns that place into one of
 * the listed colours, so a pattern brings in no colour that its id does not name.
 */
#include "packer/dithers.h"

#include <algorithm>
#include <functional>
#include <span>

#include "packer/pixel_paths.h"
#include "packer/split.h"

namespace krav::packer {
namespace {

constexpr int kSide = 4;
constexpr int kBayer[kSide][kSide] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// A fade must not repeat on the screen, nor a little way off it.
constexpr int kFadeStart = -128;
constexpr int kFadeLength = 1024;

// The colour of a pixel that lies `position` of the way along the list: 1.5 is half way from the
// second to the third.
const std::string& Dithered(std::span<const std::string> colours, double position, Point at) {
  // Runs from 1/32 to 31/32, never 0 or 1, so a whole position gives one colour without any
  // dither.
  const double threshold = (kBayer[at.y % kSide][at.x % kSide] + 0.5) / (kSide * kSide);
  const int last = static_cast<int>(colours.size()) - 1;
  // At position 0.5 the eight pixels with thresholds below a half get the second colour and the
  // rest the first. Positions beyond either end keep the colour of that end.
  return colours[std::clamp(static_cast<int>(position + 1 - threshold), 0, last)];
}

void AppendPattern(pugi::xml_node defs, const std::string& id, Rect tile,
                   std::span<const std::string> colours,
                   const std::function<double(Point)>& position) {
  pugi::xml_node pattern = defs.append_child("pattern");
  pattern.append_attribute("id") = id.c_str();
  pattern.append_attribute("patternUnits") = "userSpaceOnUse";
  pattern.append_attribute("x") = tile.left;
  pattern.append_attribute("y") = tile.top;
  pattern.append_attribute("width") = tile.width();
  pattern.append_attribute("height") = tile.height();
  PixelPaths paths;
  for (Point at; at.y < tile.height(); ++at.y) {
    for (at.x = 0; at.x < tile.width(); ++at.x) {
      // The position is asked for in the drawing's coordinates, but the matrix and the paths use
      // the tile's own, which start at 0.
      const std::string& colour = Dithered(colours, position(at + tile.topLeft()), at);
      if (colour != "none") paths.Add("#" + colour, at);
    }
  }
  paths.AppendTo(pattern);
}

}  // namespace

bool AppendDither(pugi::xml_node defs, const std::string& id) {
  const std::vector<std::string> words = Split(id, "-");
  if (words.size() >= 3 && words[0] == "mix") {
    // The share belongs to the second colour: mix-AA0000-0000AA-25 sets 4 pixels of 16 to 0000AA.
    const double share = words.size() > 3 ? std::stod(words[3]) / 100 : 0.5;
    AppendPattern(defs, id, Rect::At({}, {kSide, kSide}), std::span(words).subspan(1, 2),
                  [=](Point) { return share; });
    return true;
  }
  if (words.size() >= 6 && words[0] == "fade") {
    const bool down = words[1] == "y";
    const double from = std::stod(words[2]);
    const double to = std::stod(words[3]);
    const auto colours = std::span(words).subspan(4);
    const Rect tile = down ? Rect::At({0, kFadeStart}, {kSide, kFadeLength})
                           : Rect::At({kFadeStart, 0}, {kFadeLength, kSide});
    AppendPattern(defs, id, tile, colours, [=](Point at) {
      // For fade-y-10-30 with three colours, row 20 is at position 1, which is wholly the second
      // colour.
      return ((down ? at.y : at.x) - from) / (to - from) * static_cast<double>(colours.size() - 1);
    });
    return from != to;
  }
  return false;
}

}  // namespace krav::packer
