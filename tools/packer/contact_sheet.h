// Pictures side by side on one PNG, in the shape that the window gives them.
#pragma once

#include "packer/drawing.h"

namespace krav::packer {

// A zoom of 0 chooses one that suits the pictures.
void WriteContactSheet(const std::filesystem::path& file, const std::vector<Drawing>& drawings,
                       int zoom);

}  // namespace krav::packer
