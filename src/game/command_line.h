// The switches that the launcher gives to the menu program.
#pragma once

#include <string>
#include <string_view>

namespace krav::game {

// A text is empty when its switch was not given.
struct Switches {
  int debugLevel = 0;      // /D
  std::string dataDir;     // /S
  std::string startDrive;  // /O, with startDir
  std::string startDir;
};

// A later word overrides an earlier one, and unknown words are ignored.
Switches ParseCommandLine(std::string_view tail);

}  // namespace krav::game
