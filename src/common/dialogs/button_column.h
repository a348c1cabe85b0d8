// The panel of a full-screen menu: a heading over a column of buttons, on the table screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/services.h"

namespace krav {

// The last button of a menu that may be left without choosing.
constexpr std::string_view kNeverMind = "NEVER MIND";

// Returns the buttons' faces.
std::vector<Rect> DrawButtonColumn(Screen& screen, std::string_view heading,
                                   const std::vector<std::string>& labels);

// If a press lies on a button, shows that button pressed and returns its index.
std::optional<int> PressColumnButton(Services& services, const std::vector<Rect>& faces, Point at);

}  // namespace krav
