// What every picture is drawn with: the library, the fonts and the dithers. It turns a source into
// plain SVG.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <list>
#include <map>
#include <string>

#include "services/font.h"

namespace krav::packer {

// Throws a FatalError that names the line of a syntax error.
void LoadSvg(pugi::xml_document& document, const std::filesystem::path& file);

class Studio {
 public:
  explicit Studio(const std::filesystem::path& assets);

  // Brings in what the picture refers to but does not define, and draws its grids and lettering.
  void Complete(pugi::xml_node svg) const;

 private:
  void AddDefinitions(pugi::xml_node svg) const;
  void DrawLettering(pugi::xml_node text) const;

  std::list<pugi::xml_document> shelves_;
  std::map<std::string, pugi::xml_node> library_;
  std::map<std::string, Font> fonts_;
};

}  // namespace krav::packer
