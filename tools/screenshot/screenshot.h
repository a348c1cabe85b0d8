// Pictures for people to look at, as PNG files.
#pragma once

#include <filesystem>
#include <span>

#include "platform/device.h"

namespace krav {

// The pixels are 0xRRGGBB. These throw FileError.
void WritePng(const std::filesystem::path& file, Size size, std::span<const std::uint32_t> pixels);
// As a window of the usual size shows the frame.
void WriteScreenshot(const std::filesystem::path& file, const Frame& frame);

}  // namespace krav
