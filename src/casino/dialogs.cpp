/*
 * Offers choices as a two-button bar below the scene or as a full-screen column of items, and
 * waits until one is taken.
 */
#include "casino/dialogs.h"

#include "common/dialogs/button_bar.h"
#include "common/dialogs/button_column.h"
#include "common/dialogs/interior.h"
#include "common/effects/wipes.h"
#include "common/text/layout.h"

namespace krav::casino {
namespace {

constexpr int kBarTop = 167;
constexpr int kTitleY = 18;

}  // namespace

bool ChoiceButtons(Services& services, std::string_view yes, std::string_view no) {
  ButtonBar bar;
  bar.labels = {std::string(yes), std::string(no)};
  // The centring depends on the labels, so they must be set first.
  bar.origin = {CentredBarX(bar.labels, kSceneMiddleX), kBarTop};
  return ChooseButton(services, bar) == 0;
}

std::optional<int> SelectMenu(Services& services, std::string_view title, std::string_view subtitle,
                              std::vector<std::string> items) {
  Screen& screen = services.screen;
  // The wipe closes a scene; it is skipped when another screen mode is already in use.
  if (screen.mode() == ScreenMode::Scene) ClosingBoxWipe(services);
  DrawInterior(screen, services.LoadImage("cardroom"));
  TextAround(screen, title, {kTableMiddleX, kTitleY}, {Colour::Yellow, Colour::Blue});
  items.emplace_back(kNeverMind);
  const std::vector<Rect> buttons = DrawButtonColumn(screen, subtitle, items);

  std::optional<int> choice;
  while (!choice) {
    services.input.ForgetPresses();
    choice = PressColumnButton(services, buttons, services.input.WaitLeftPress());
  }
  // With three items, "NEVER MIND" has index 3 and 3 + 1 is not below 4, so it falls through to
  // the empty scene.
  if (*choice + 1 < std::ssize(items)) return choice;
  screen.SetMode(ScreenMode::Scene);
  return std::nullopt;
}

}  // namespace krav::casino
