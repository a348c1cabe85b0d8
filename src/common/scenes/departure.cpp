#include "common/scenes/departure.h"

#include "common/effects/wipes.h"
#include "common/saves/cut_short.h"
#include "common/saves/players.h"
#include "common/scenes/endings.h"
#include "common/scenes/scene.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr Colour kWine = Colour::LightGreen;
constexpr Colour kOchre = Colour::LightCyan;
constexpr Point kLimousineAt = {85, 80};
constexpr int kNameRow = 8;

void ShowLimousine(Services& services, const PlayerRecord& player) {
  ShowAirport(services);
  services.screen.DrawSprite(services.LoadImage(player.female() ? "limo2f" : "limo2"),
                             kLimousineAt);
  services.clock.PauseSeconds(1);
  ClosingBoxWipe(services);
}

void ShowClosingPage(Services& services, const PlayerRecord& player) {
  Screen& screen = services.screen;
  DrawEndingBackdrop(services, "farewell");
  CentredText(screen, player.name(), kNameRow, {Colour::Yellow, kWine});
  const std::string home = player.home().empty() ? "home" : "to " + player.home();
  const std::pair<int, std::string> lines[] = {
      {12, "Immediately upon your return " + home + ","},
      {14, "you wisely invested all but $1OO,OOO of your " + FormatMoney(services.state.bankroll) +
               " bankroll."},
      {18, "See you at the next Tarravel of Poker"},
      {20, "at Dravic's Sandcrest Hotel and Casino."}};
  for (const auto& [row, text] : lines) CentredText(screen, text, row, {kOchre, kWine});
  services.input.WaitClick();
}

}  // namespace

void DrawEndingBackdrop(Services& services, std::string_view picture) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  screen.ResetPalette({{Colour::Yellow, Shade::Cream},
                       {kWine, Shade::Maroon},
                       {kOchre, Shade::Ochre},
                       {Colour::Green, Shade::Felt}});
  screen.DrawSprite(services.LoadImage(picture), {0, 0});
}

void EndTripInStyle(Services& services, const std::function<void()>& celebrate,
                    const std::function<void()>& settle) {
  SaveIfCutShort(celebrate, settle);
  settle();

  const PlayerRecord player = ReadPlayerRecord(services.files, services.state.playerNumber);
  ClosingBoxWipe(services);
  ShowLimousine(services, player);
  ShowFlightHome(services, Skippable::No);
  ShowClosingPage(services, player);
  services.QuitGame();
}

}  // namespace krav
