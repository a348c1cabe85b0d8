// The colours that a picture may use, by the palettes it is shown under.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace krav::packer {

// The colour of each attribute as 0xRRGGBB, or none for an attribute that may not be used.
using Paints = std::array<std::optional<std::uint32_t>, 16>;

class Palettes {
 public:
  explicit Palettes(const std::filesystem::path& file);

  // What all of the palettes, named with blanks between, show alike.
  Paints Common(const std::string& names) const;

 private:
  std::map<std::string, Paints> palettes_;
};

}  // namespace krav::packer
