/*
 * Parses palette lines into tables of sixteen attributes and intersects the tables that a picture
 * names, so that an attribute survives where its colour is the same in all of them.
 */
#include "packer/palettes.h"

#include <algorithm>

#include "packer/split.h"
#include "platform/fatal_error.h"
#include "platform/host_files.h"
#include "services/palette.h"

namespace krav::packer {

Palettes::Palettes(const std::filesystem::path& file) {
  for (const std::string& line : Split(ReadHostFile(file), "\n")) {
    const std::vector<std::string> words = Split(line, " =");
    if (words.empty() || line.starts_with('#')) continue;
    Paints& paints = palettes_[words[0]];
    // A line lists just its differences from the default: "night 6=20 8=-" gives attribute 6 the
    // colour of shade 20 and bars attribute 8.
    std::ranges::transform(kDefaultPalette, paints.begin(), RgbOf);
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
      auto& paint = paints.at(std::stoi(words[i]));
      paint.reset();
      if (words[i + 1] != "-") paint = RgbOf(static_cast<Shade>(std::stoi(words[i + 1])));
    }
  }
}

Paints Palettes::Common(const std::string& names) const {
  std::optional<Paints> common;
  for (const std::string& name : Split(names)) {
    if (!palettes_.contains(name)) throw FatalError("there is no palette " + name);
    const Paints& paints = palettes_.at(name);
    if (!common) common = paints;
    for (std::size_t i = 0; i < paints.size(); ++i) {
      if ((*common)[i] != paints[i]) (*common)[i].reset();
    }
  }
  // This looks up "default" even when names were given, so the file must define it.
  return common.value_or(palettes_.at("default"));
}

}  // namespace krav::packer
