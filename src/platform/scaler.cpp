/*
 * Resamples palette frames into 32-bit pixels by area, in whole-number arithmetic. Taps works out
 * for each axis which source pixel, or which pair, a target pixel covers. ScaleFrame stretches
 * source rows by the column taps and blends two such rows by the row taps, carrying stretched rows
 * over from one target row to the next.
 */
#include "platform/scaler.h"

#include <algorithm>
#include <vector>

namespace krav {
namespace {

constexpr std::uint32_t kWhole = 256;

// A target pixel is `share` parts of the source pixel after `source`, and the rest of `source`.
struct Tap {
  int source = 0;
  std::uint32_t share = 0;
};

std::vector<Tap> Taps(int sources, int targets) {
  std::vector<Tap> taps(targets);
  for (int i = 0; i < targets; ++i) {
    const int source = i * sources / targets;
    // In units where a target pixel is `sources` wide and a source pixel `targets` wide. From 2 to
    // 3, target pixel 1 spans 2 to 4 and source pixel 0 ends at 3, so the overhang is 1 of 2 and
    // the share 128.
    const int overhang = std::clamp((i + 1) * sources - (source + 1) * targets, 0, sources);
    taps[i] = {source, overhang * kWhole / sources};
  }
  return taps;
}

std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  // Red and blue share one multiplication: the weights add up to 256, so blue never reaches red's
  // bits and red still fits in 32.
  const auto channels = [=](std::uint32_t mask) {
    return (((a & mask) * (kWhole - share) + (b & mask) * share) / kWhole) & mask;
  };
  return channels(0xFF00FF) | channels(0x00FF00);
}

void StretchRow(const Frame& frame, int row, const std::vector<Tap>& columns,
                std::vector<std::uint32_t>& stretched) {
  const std::uint8_t* indexes = &frame.pixels[static_cast<std::size_t>(row) * frame.size.width];
  const std::uint32_t* rgb = frame.rgb.data();
  std::ranges::transform(columns, stretched.begin(), [=](Tap tap) {
    const std::uint32_t colour = rgb[indexes[tap.source]];
    // The last column's share is 0, so nothing is read past the end of the row.
    return tap.share == 0 ? colour : Mix(colour, rgb[indexes[tap.source + 1]], tap.share);
  });
}

}  // namespace

Rect FourByThree(Size window) {
  const int width = std::max(1, std::min(window.width, window.height * 4 / 3));
  const int height = std::max(1, std::min(window.height, window.width * 3 / 4));
  return Rect::At({(window.width - width) / 2, (window.height - height) / 2}, {width, height});
}

Rect ScaleFrame(const Frame& frame, int first, int last, Size target, std::uint32_t* pixels,
                int pitch) {
  const std::vector<Tap> columns = Taps(frame.size.width, target.width);
  const std::vector<Tap> rows = Taps(frame.size.height, target.height);
  // Of 200 rows stretched to 300, row 1 touches target rows 1 (300 / 200) to 2 (599 / 200).
  const Rect written = {0, first * target.height / frame.size.height, target.width - 1,
                        ((last + 1) * target.height - 1) / frame.size.height};

  std::vector<std::uint32_t> upper(target.width);
  std::vector<std::uint32_t> lower(target.width);
  int upperRow = -1;
  int lowerRow = -1;
  for (int y = written.top; y <= written.bottom; ++y) {
    const Tap tap = rows[y];
    // The row blended in from below may now be the upper one, and need not be stretched again.
    if (lowerRow == tap.source) {
      std::swap(upper, lower);
      std::swap(upperRow, lowerRow);
    }
    if (upperRow != tap.source) StretchRow(frame, upperRow = tap.source, columns, upper);

    std::uint32_t* out = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    if (tap.share == 0) {
      std::ranges::copy(upper, out);
    } else {
      StretchRow(frame, lowerRow = tap.source + 1, columns, lower);
      std::ranges::transform(upper, lower, out,
                             [=](auto a, auto b) { return Mix(a, b, tap.share); });
    }
  }
  return written;
}

}  // namespace krav
