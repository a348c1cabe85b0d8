// The row of labelled buttons through which the player chooses, in either screen mode.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/services.h"

namespace krav {

struct ButtonBar {
  std::vector<std::string> labels;
  // The x of the first button's text and the top of the bar: (250, 220) at most tables.
  Point origin;
  // The key that stands for each button, if any.
  std::vector<Key> keys;
  // The choice is made when the mouse button is let go, and sliding off first takes it back.
  bool choosesOnRelease = false;
  // A right press repeats the last left one.
  bool rightPressRepeats = false;
  // A press made just before the bar is shown counts, as when pages are turned quickly.
  bool takesEarlyPresses = false;
  // Told of every left press that hits no button. The bar then goes on waiting, and a press or key
  // that ended what the miss set off, left unread, is the player's next.
  std::function<void(Point)> onMiss;
};

// The origin's x for a bar centred on `middle`.
int CentredBarX(const std::vector<std::string>& labels, int middle);

// Shows the bar until a button is chosen, takes it away again, and returns the button's index.
int ChooseButton(Services& services, const ButtonBar& bar);

}  // namespace krav
