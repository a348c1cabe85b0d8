/*
 * Packs a picture into bytes and back. Encoding builds the header and the pixels first and then
 * puts their checksum in front. Decoding checks the length and the checksum before it makes a
 * picture, and ignores bytes after the last pixel.
 */
#include "services/picture_format.h"

#include "platform/little_endian.h"

namespace krav {
namespace {

constexpr std::size_t kWidthAt = 4;
constexpr std::size_t kHeightAt = 6;
constexpr std::size_t kTransparentAt = 8;
constexpr std::size_t kPixelsAt = 9;
constexpr std::uint8_t kOpaque = 255;

// FNV-1a.
std::uint32_t Checksum(std::string_view bytes) {
  std::uint32_t sum = 2166136261U;
  // Without the cast, bytes from 128 up would be sign-extended where char is signed, and the sum
  // would differ between platforms.
  for (const char byte : bytes) sum = (sum ^ static_cast<std::uint8_t>(byte)) * 16777619U;
  return sum;
}

}  // namespace

std::string EncodePicture(const Picture& picture) {
  std::string bytes = LittleEndian<std::uint16_t>(picture.size().width) +
                      LittleEndian<std::uint16_t>(picture.size().height);
  bytes += static_cast<char>(picture.transparent.value_or(Colour{kOpaque}));
  const std::span<const Colour> pixels = picture.pixels();
  for (std::size_t i = 0; i < pixels.size(); i += 2) {
    // With an odd number of pixels the last high half is 0. A pair of 1 and 14 becomes 0xE1.
    const int second = i + 1 < pixels.size() ? static_cast<int>(pixels[i + 1]) : 0;
    bytes += static_cast<char>(static_cast<int>(pixels[i]) | second << 4);
  }
  return LittleEndian(Checksum(bytes)) + bytes;
}

std::optional<Picture> DecodePicture(std::string_view bytes) {
  if (bytes.size() < kPixelsAt) return std::nullopt;
  const Size size = {ReadLittleEndian<std::uint16_t>(bytes, kWidthAt),
                     ReadLittleEndian<std::uint16_t>(bytes, kHeightAt)};
  // Rounded up for an odd count: 3 by 3 pixels take 5 bytes and end at 14.
  const std::size_t end = kPixelsAt + (static_cast<std::size_t>(size.width) * size.height + 1) / 2;
  if (bytes.size() < end ||
      Checksum(bytes.substr(kWidthAt, end - kWidthAt)) != ReadLittleEndian<std::uint32_t>(bytes)) {
    return std::nullopt;
  }

  Picture picture(size);
  if (const auto clear = static_cast<std::uint8_t>(bytes[kTransparentAt]); clear != kOpaque) {
    picture.transparent = Colour{clear};
  }
  const char* pairs = &bytes.front() + kPixelsAt;
  std::size_t i = 0;
  for (Colour& pixel : picture.pixels()) {
    // The mask also removes the sign bits that the shift brings in when char is signed.
    pixel = static_cast<Colour>(pairs[i / 2] >> (i % 2 * 4) & 15);
    ++i;
  }
  return picture;
}

}  // namespace krav
