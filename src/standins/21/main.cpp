// Stands in for the blackjack table, which is not part of this game: the table is closed.

#include "common/effects/wipes.h"
#include "common/scenes/captions.h"
#include "common/scenes/scene.h"
#include "common/text/money_text.h"

namespace krav::blackjack {
namespace {

// In the hotel's archive.
constexpr int kBlackjackTables = 2;

void ShowClosedTable(Services& services) {
  Screen& screen = services.screen;
  ShowScenePicture(screen, ImageArchive(services.files, kHotelArchive).Load(kBlackjackTables));
  const Subtitle apology(screen,
                         "Sorry, the " + FormatMoney(services.state.stakeUnit) + " table is closed",
                         Colour::LightCyan);
  const Subtitle hint(screen, "Click to go back", Colour::LightGrey, Subtitle::kUsualRow + 2);
  services.input.WaitClick();
}

void Run(Services& services) {
  services.ProgramStartup();
  ShowClosedTable(services);
  ClosingBoxWipe(services);
  // Nothing was played, so there is no result for the cashier to sum up and no time to count,
  // however long the player stood there.
  services.HandOver("casino");
}

}  // namespace
}  // namespace krav::blackjack

extern "C" void KravMain(krav::Services& services) { krav::blackjack::Run(services); }
