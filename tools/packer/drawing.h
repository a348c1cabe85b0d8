// From a source file to the pictures in it.
#pragma once

#include <filesystem>
#include <vector>

#include "packer/palettes.h"
#include "packer/studio.h"
#include "services/picture.h"

namespace krav::packer {

struct Drawing {
  std::filesystem::path source;
  Picture picture;  // with its record number
  Paints paints;
  bool forTableScreen = false;
};

// Throws a FatalError that names the source.
std::vector<Drawing> DrawSource(const std::filesystem::path& source, const Studio& studio,
                                const Palettes& palettes);

}  // namespace krav::packer
