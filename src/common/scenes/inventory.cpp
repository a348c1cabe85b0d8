#include "common/scenes/inventory.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/dialogs/text_frame.h"
#include "common/scenes/clock_hands.h"
#include "common/table/cash.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr Colour kLining = Colour::LightGreen;
constexpr Rect kPocketsZone = {45, 100, 592, 277};
constexpr Rect kIdCardZone = {500, 105, 575, 130};
constexpr int kCaptionRow = 12;
constexpr int kBankrollRow = 41;
constexpr int kNoticeRow = 43;

constexpr int kMostBundles = 22;

constexpr Point kWatchCentre = {506, 264};
constexpr ClockHands kWatchHands = {"c8 bu1 u8 bd2 c0 l1 r2", "c8 bu1 u12 bd3 c0 l1 r2"};

int BundlesOf(Money bankroll) {
  return static_cast<int>(std::clamp<Money>(bankroll / kBundleOfNotes, 0, kMostBundles));
}

constexpr int TopOfPile(int bundles) { return 240 - 10 * bundles; }

void Lay(Services& services, std::string_view picture, Point at) {
  services.screen.DrawSprite(services.LoadImage(picture), at);
}

void DrawChampionsPrize(Services& services, const PlayerRecord& player) {
  Lay(services, "champ", {340, 142});
  const std::string initials =
      player.firstName.substr(0, 1) + "." + player.lastName.substr(0, 1) + ".";
  TextAround(services.screen, initials, {460, 148}, {Colour::Brown, Colour::Yellow});
}

void DrawCash(Services& services) {
  const Money bankroll = services.state.bankroll;
  const Picture bundle = services.LoadImage("cash");
  for (int height = 1; height <= BundlesOf(bankroll); ++height) {
    services.screen.DrawSprite(bundle, {55 + services.chance.Below(5), TopOfPile(height)});
  }
  if (bankroll > 0 && bankroll % kBundleOfNotes != 0) Lay(services, "cnote", {215, 237});
}

void DrawPockets(Services& services, const Traveller& traveller) {
  Screen& screen = services.screen;
  Lay(services, "valise", {0, 0});
  screen.Box({490, 130, 585, 131}, Colour::Black);
  Lay(services, "smid", {500, 105});
  if (traveller.lifetime.championFlag) DrawChampionsPrize(services, traveller.player);
  if (traveller.adventure.roomNumber != 0) Lay(services, "roomkey", {488, 189});
  DrawCash(services);
  if (!traveller.adventure.ticketSold) Lay(services, "ticket", {375, 177});
  if (!traveller.lifetime.watchPawned) {
    Lay(services, "watch", {470, 228});
    DrawClockHands(screen, kWatchCentre, kWatchHands, services.clock.timeOfDay());
  }
}

std::optional<std::string> CaptionAt(Point at, const Traveller& traveller, Money bankroll) {
  struct Item {
    Rect zone;
    bool carried;
    std::string caption;
  };
  const int room = traveller.adventure.roomNumber;
  const Item items[] = {
      {{373, 177, 444, 280}, !traveller.adventure.ticketSold, "Your return airline ticket"},
      {{476, 242, 532, 282},
       !traveller.lifetime.watchPawned,
       "Your Grandfather's gold railroad watch"},
      {{214, 237, 360, 280}, bankroll > 0, "Cash"},
      {{55, TopOfPile(BundlesOf(bankroll)), 200, 280},
       bankroll >= kBundleOfNotes,
       "Bundles of 5 G's"},
      {{490, 188, 568, 213},
       room != 0,
       "Key to Room " + NumberText(room) + " at Dravic's Sandcrest"},
  };
  for (const Item& item : items) {
    if (item.carried && item.zone.surrounds(at)) return item.caption;
  }
  return std::nullopt;
}

void NameItem(Services& services, std::string_view caption) {
  Screen& screen = services.screen;
  const KeptArea kept(screen);
  const int column = CentredColumn(caption);
  TextFrame(screen, {kCaptionRow, column - 2}, {kCaptionRow, column + TextLength(caption) + 1});
  screen.TextAtCell(caption, {kCaptionRow, column}, kFramedInk);
  services.input.WaitKeyOrClick();
}

// Two names may be longer than the card is wide.
std::string NameOnCard(const PlayerRecord& player) {
  constexpr std::size_t kRoom = 18;
  std::string name = player.name();
  if (name.size() > kRoom) name = player.firstName.substr(0, 1) + ". " + player.lastName;
  return name.substr(0, kRoom);
}

void ShowIdCard(Services& services, const PlayerRecord& player) {
  Screen& screen = services.screen;
  const KeptArea kept(screen);
  screen.FillBox({425, 80, 600, 145}, Colour::Black);
  Lay(services, "id", {420, 80});
  const std::string sex = player.female() ? "Female" : "Male";
  Cell cell = {12, 62};
  for (const std::string& line :
       {NameOnCard(player), sex + "  Age: " + player.age, player.city, player.state}) {
    screen.TextAtCell(line, cell, {Colour::Black, Colour::White});
    ++cell.row;
  }
  services.input.WaitKeyOrClick();
}

// False when the player has seen enough.
bool Examine(Services& services, const Traveller& traveller) {
  services.input.ForgetPresses();
  const Gesture gesture = services.input.WaitKeyOrClick();
  if (!gesture.left) return false;
  if (kIdCardZone.surrounds(gesture.at)) {
    ShowIdCard(services, traveller.player);
    return true;
  }
  if (const auto caption = CaptionAt(gesture.at, traveller, services.state.bankroll)) {
    NameItem(services, *caption);
    return true;
  }
  return kPocketsZone.surrounds(gesture.at);
}

}  // namespace

void InventoryScreen(Services& services, const Traveller& traveller, std::string_view notice) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  screen.SetPalette({{kLining, Shade::Maroon}, {Colour::Yellow, Shade::Cream}});
  DrawPockets(services, traveller);
  CentredText(screen, "Your bankroll: " + FormatMoney(services.state.bankroll), kBankrollRow,
              {Colour::LightCyan, Colour::Black});
  if (!notice.empty()) CentredText(screen, notice, kNoticeRow, {});

  services.input.ForgetKeys();
  while (Examine(services, traveller)) {
  }
  screen.SetMode(ScreenMode::Scene);
}

}  // namespace krav
