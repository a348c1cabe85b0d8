// Registering, editing and deleting players.
#pragma once

#include <optional>
#include <string_view>

#include "services/services.h"

namespace krav::game {

// Offers the registered players. Returns the number of the one chosen, or none for "NEVER MIND".
std::optional<int> ChoosePlayer(Services& services, std::string_view title);

void AddPlayer(Services& services);
void EditPlayer(Services& services);
void DeleteOnePlayer(Services& services);

// Returns once somebody is registered. Whoever will not register leaves the game.
void InsistOnOnePlayer(Services& services);

}  // namespace krav::game
