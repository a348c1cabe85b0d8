/*
 * Offers the main menu over and over and runs the action of the item chosen. Each pass first makes
 * sure that a player exists, then builds the items from the saved players and the state of the
 * music, so that labels and actions fit what the last action changed. The menu gets the labels in
 * the order of the items, and the index it returns picks the action.
 */
#include "game/main_menu.h"

#include "common/dialogs/pager.h"
#include "common/saves/players.h"
#include "game/credits.h"
#include "game/menu_screen.h"
#include "game/music.h"
#include "game/registry.h"
#include "game/trip_start.h"

namespace krav::game {
namespace {

struct Item {
  std::string_view label;
  void (*action)(Services&);
};

void ShowText(Services& services, std::string_view name, std::string_view heading) {
  ShowPagedText(services, {.name = name,
                           .heading = heading,
                           .maxLines = 525,
                           .buttons = {.takesEarlyPresses = true, .leftPressOnly = false}});
}

void ShowInstructions(Services& services) {
  ShowText(services, "instruct.txt", "GAME INSTRUCTIONS");
}

void ShowProducts(Services& services) {
  ShowText(services, "products.txt", "OTHER VORELL PRODUCTS");
}

void SelectAndPlay(Services& services) {
  if (const auto number = ChoosePlayer(services, "SELECT PLAYER")) StartPlaying(services, *number);
}

void StopTitleMusic(Services& services) { services.sound.StopMusic(); }

std::vector<Item> ItemsOnOffer(const Services& services) {
  std::vector<Item> items = {
      {"Select Player", SelectAndPlay},   {"Instructions", ShowInstructions},
      {"Other Products", ShowProducts},   {"Credits", CreditsScreen},
      {"Delete Player", DeleteOnePlayer}, {"Edit Player", EditPlayer},
  };
  if (ReadPlayers(services.files).size() < kMaxPlayers) items.push_back({"Add Player", AddPlayer});
  if (services.state.musicDevicePresent) {
    // The space after On gives both labels fourteen characters.
    items.push_back(services.state.musicPlaying ? Item{"Turn Music Off", StopTitleMusic}
                                                : Item{"Turn Music On ", StartTitleMusic});
  }
  // Must stay last, because Esc chooses the last item.
  items.push_back({"EXIT", LeaveMenus});
  return items;
}

}  // namespace

void RunMainMenu(Services& services) {
  while (true) {
    InsistOnOnePlayer(services);
    const std::vector<Item> items = ItemsOnOffer(services);
    Menu menu = {.title = "VERSION 1.0i"};
    for (const Item& item : items) menu.items.emplace_back(item.label);
    // The tune may end by itself, and then the menu must no longer offer to turn it off.
    const bool musicOffered = services.state.musicPlaying;
    // Used only if the tune was playing when the pass began; otherwise the menu gets an empty
    // function and waits without looking again.
    const auto tuneEnded = [&] { return !services.state.musicPlaying; };
    const std::optional<int> choice =
        MainMenuUntil(services, menu, musicOffered ? tuneEnded : std::function<bool()>());
    // No choice means that the tune has ended, and the next pass offers to turn it on.
    if (choice) items[*choice].action(services);
  }
}

}  // namespace krav::game
