// What a player does in the menu with which every run begins.
#pragma once

#include <string>
#include <vector>

#include "support/playthrough.h"

namespace krav {

// The registration form, field by field from the one that has the cursor.
inline void FillIn(Playthrough& game, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    if (!line.empty()) game.Type(line);
    game.Press("enter");
  }
}

// Goes no further once the game has complained of something.
inline void PlayAs(Playthrough& game, std::string_view name) {
  if (game.complaints().empty()) game.ClickText("Select Player");
  if (game.complaints().empty()) game.ClickText(name);
}

}  // namespace krav
