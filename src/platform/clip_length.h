// How long a recording plays, read from its Ogg Vorbis file without decoding it.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/device.h"

namespace krav {

// None when the file is missing or damaged.
std::optional<Duration> ClipLength(const std::filesystem::path& file);

}  // namespace krav
