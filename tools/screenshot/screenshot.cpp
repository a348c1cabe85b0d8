/*
 * Writes 0xRRGGBB pixels as PNG files through libpng's simplified interface, and scales game
 * frames to a fixed window size first.
 */
#include "screenshot/screenshot.h"

#include <png.h>

#include <cerrno>
#include <vector>

#include "platform/fatal_error.h"
#include "platform/scaler.h"

namespace krav {

void WritePng(const std::filesystem::path& file, Size size, std::span<const std::uint32_t> pixels) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const std::uint32_t pixel : pixels) {
    // 0x112233 becomes the bytes 0x11, 0x22, 0x33, the order that PNG_FORMAT_RGB wants.
    for (const int shift : {16, 8, 0}) rgb.push_back(pixel >> shift & 0xFF);
  }
  png_image image = {.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(size.width),
                     .height = static_cast<png_uint_32>(size.height),
                     .format = PNG_FORMAT_RGB,
                     .flags = PNG_IMAGE_FLAG_FAST};
  // libpng reads width times height pixels, so the span must hold that many; the stride of 0 means
  // rows without padding.
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    throw FileError("Cannot write " + file.string() + ": " + image.message, errno);
  }
}

void WriteScreenshot(const std::filesystem::path& file, const Frame& frame) {
  constexpr Size kWindow = {1280, 960};
  std::vector<std::uint32_t> pixels(std::size_t{kWindow.width} * kWindow.height);
  ScaleFrame(frame, 0, frame.size.height - 1, kWindow, pixels.data(), kWindow.width);
  WritePng(file, kWindow, pixels);
}

}  // namespace krav
