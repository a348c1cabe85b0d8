// The bar under a set of pages: "Previous" and "Next" where there is such a page, and a way out.
#pragma once

#include <optional>
#include <string_view>

#include "services/services.h"

namespace krav {

struct PageButtons {
  std::string_view leaveLabel = "Quit";
  // As for any ButtonBar.
  bool choosesOnRelease = true;
  bool takesEarlyPresses = false;
  // Otherwise PgUp, PgDn, Esc and the right mouse button work too.
  bool leftPressOnly = true;
};

// Waits under `page`, counted from 0. Returns the page to turn to, or none to leave.
std::optional<int> TurnPage(Services& services, const PageButtons& buttons, int page,
                            int pageCount);

}  // namespace krav
