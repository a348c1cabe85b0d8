/*
 * Paints the backdrop that the menus share and runs a column of buttons until one is chosen.
 * MainMenuUntil does the work for both entry points: it draws the screen once, then turns key
 * presses and clicks into an item index, and can be told to stop when its items go out of date.
 */
#include "game/menu_screen.h"

#include "common/dialogs/button_column.h"
#include "common/text/layout.h"

namespace krav::game {
namespace {

constexpr Rect kFooter = {0, 300, 639, 349};
constexpr Ink kSmallPrint = {Colour::LightGrey, kNavy};
constexpr int kWarningRow = 20;
constexpr Rect kWarningPlaque = {44, 142, 595, 185};
// How often a menu whose items may cease to hold looks at them again.
constexpr int kLookAgainTicks = 9;

void UseMenuPalette(Screen& screen) {
  // kNavy and kCream are other names for blue and yellow, and show as navy and cream only once
  // this palette is set.
  screen.ResetPalette({{kNavy, Shade::Navy}, {kCream, Shade::Cream}});
}

std::optional<int> ItemForKey(Key key, int itemCount) {
  if (key == Key::Esc) return itemCount - 1;
  // Key 1 gives item 0 and key 9 item 8; a tenth item or a later one has no number key.
  const int item = CharacterOf(key) - '1';
  if (item >= 0 && item < itemCount) return item;
  return std::nullopt;
}

}  // namespace

void DrawBackdrop(Services& services, Point logoAt) {
  Screen& screen = services.screen;
  UseMenuPalette(screen);
  screen.DrawSprite(services.LoadImage("strip"), {0, 0});
  screen.Box(screen.bounds(), Colour::LightBlue);
  screen.DrawSprite(services.LoadImage("krav"), logoAt);
  screen.FramedBox(kFooter, kNavy, Colour::LightBlue);
  CentredText(screen, "The Tarravel of Poker Adventure, from Vorell", 40, kSmallPrint);
  CentredText(screen, "Every dollar here is play money, and every player is make-believe.", 42,
              kSmallPrint);
}

void DrawPlaque(Screen& screen, Rect area) {
  screen.FillBox(area + Point{4, 3}, Colour::Black);
  screen.FramedBox(area, kNavy, Colour::LightBlue);
}

void LeaveMenus(Services& services) {
  services.screen.Clear();
  services.QuitGame();
}

int MainMenu(Services& services, const Menu& menu) {
  // With no function to call, the loop can end only with a choice, so there is a value to take.
  return *MainMenuUntil(services, menu, nullptr);
}

std::optional<int> MainMenuUntil(Services& services, const Menu& menu,
                                 const std::function<bool()>& outdated) {
  DrawBackdrop(services);
  const std::vector<Rect> buttons = DrawButtonColumn(services.screen, menu.title, menu.items);
  if (!menu.warning.empty()) DrawPlaque(services.screen, kWarningPlaque);
  for (int row = kWarningRow; const std::string& line : menu.warning) {
    CentredText(services.screen, line, row, kSmallPrint);
    row += 2;
  }

  std::optional<int> choice;
  while (!choice) {
    const std::optional<Gesture> gesture =
        outdated ? services.input.Idle(Ticks(kLookAgainTicks)) : services.input.WaitKeyOrClick();
    if (!gesture) {
      // An empty function is not called here, since WaitKeyOrClick always brings a gesture.
      if (outdated()) return std::nullopt;
      continue;
    }
    // A key that matches no item leaves the choice empty, and the loop waits again.
    choice = gesture->key != Key::None
                 ? ItemForKey(gesture->key, static_cast<int>(buttons.size()))
                 : PressColumnButton(services, buttons, services.input.LastPressPosition());
  }
  return choice;
}

}  // namespace krav::game
