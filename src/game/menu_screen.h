// The screen that all the menus share: the logo above, the footer below, and a column of buttons.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/services.h"

namespace krav::game {

// Attributes as the menus' palette shows them.
constexpr Colour kNavy = Colour::Blue;
constexpr Colour kCream = Colour::Yellow;

constexpr Point kUsualLogoAt = {170, 5};

// Also sets the palette.
void DrawBackdrop(Services& services, Point logoAt = kUsualLogoAt);
// A plain place on the backdrop, for text.
void DrawPlaque(Screen& screen, Rect area);

struct Menu {
  std::string_view title;
  // The last one is the way out.
  std::vector<std::string> items;
  // Two lines under the panel of a short menu.
  std::vector<std::string> warning;
};

// Clears the screen and ends the run.
[[noreturn]] void LeaveMenus(Services& services);

// Returns the index of the item chosen by a click, by its number, or by Esc for the last.
int MainMenu(Services& services, const Menu& menu);
// The same, but it gives up, choosing nothing, as soon as `outdated` says that an item it shows is
// no longer true.
std::optional<int> MainMenuUntil(Services& services, const Menu& menu,
                                 const std::function<bool()>& outdated);

}  // namespace krav::game
