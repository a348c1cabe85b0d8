// The script's commands that take a place on the screen.
#pragma once

#include <string>

#include "platform/geometry.h"

namespace krav {

inline std::string ClickCommand(Point at) {
  return "click " + std::to_string(at.x) + " " + std::to_string(at.y);
}
inline std::string RightClickCommand(Point at) { return "r" + ClickCommand(at); }

}  // namespace krav
