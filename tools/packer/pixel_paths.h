// Single pixels as SVG, gathered into one path for each fill.
#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>

#include "platform/geometry.h"

namespace krav::packer {

class PixelPaths {
 public:
  void Add(const std::string& fill, Point at, int side = 1) {
    const std::string n = std::to_string(side);
    outlines_[fill] += "M" + std::to_string(at.x) + " " + std::to_string(at.y) + "h" + n + "v" + n +
                       "h-" + n + "z";
  }

  // An empty fill is inherited from the parent.
  void AppendTo(pugi::xml_node parent) const {
    for (const auto& [fill, outline] : outlines_) {
      pugi::xml_node path = parent.append_child("path");
      path.append_attribute("d") = outline.c_str();
      path.append_attribute("stroke") = "none";
      if (!fill.empty()) path.append_attribute("fill") = fill.c_str();
    }
  }

 private:
  std::map<std::string, std::string> outlines_;
};

}  // namespace krav::packer
