// The two ways in which the hub asks the player to choose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/services.h"

namespace krav::casino {

// Two buttons under the scene. True for the first.
bool ChoiceButtons(Services& services, std::string_view yes, std::string_view no);

// A menu that fills the table screen. "NEVER MIND" is added to the items, gives no index and leaves
// an empty scene; after any other choice the menu stays in view.
std::optional<int> SelectMenu(Services& services, std::string_view title, std::string_view subtitle,
                              std::vector<std::string> items);

}  // namespace krav::casino
