// Pictures as they lie on the disc. The packer writes them and the game reads them.
//
//   bytes 0-3  checksum of what follows, up to the last pixel
//         4-7  width and height, 16 bits each, low byte first
//         8    the transparent attribute, or 255
//         9-   the pixels, row by row, two to a byte with the first in the low half
//
// An archive pads each picture with zeros to its record size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/picture.h"

namespace krav {

std::string EncodePicture(const Picture& picture);
// None when the bytes are short or damaged.
std::optional<Picture> DecodePicture(std::string_view bytes);

// 0 when the lower-case stem names no archive.
constexpr std::size_t RecordSize(std::string_view stem) {
  constexpr std::pair<std::string_view, std::size_t> kArchives[] = {
      {"airport", 23773}, {"cards", 2575},    {"cardside", 2525}, {"casino", 23773},
      {"chips", 900},     {"dancers", 8104},  {"daytrip", 23773}, {"female", 1500},
      {"flight", 11224},  {"ledger", 112009}, {"male", 1500},     {"misc", 1000},
      {"status", 112009},
  };
  for (const auto& [name, size] : kArchives) {
    if (name == stem) return size;
  }
  return 0;
}

}  // namespace krav
