// The dither patterns that are made from their names: mix-... and fade-... (see docs/pictures.md).
#pragma once

#include <pugixml.hpp>

#include <string>

namespace krav::packer {

// False when the id names no dither.
bool AppendDither(pugi::xml_node defs, const std::string& id);

}  // namespace krav::packer
