// The panel on which the player sets an amount of money with the mouse.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/services.h"

namespace krav {

struct AmountRequest {
  std::string prompt;
  Money minimum = 0;  // gives way to a maximum that is lower
  Money maximum = 0;
  Money step = 0;
  Money start = 0;
  Point origin = {250, 170};
  // Told of every left press that hits no button. The selector then goes on waiting, and a press
  // that ended what the miss set off, left unread, is the player's next.
  std::function<void(Point)> onMiss;
};

// Leaves the screen as it was. None if the player cancels.
std::optional<Money> SelectAmount(Services& services, const AmountRequest& request);

}  // namespace krav
