// Stands in for the blackjack table, which is not part of this game: the table is closed. The
// player stands among the tables where the casino will show her again, and the dealer says so.

#include "common/effects/wipes.h"
#include "common/saves/players.h"
#include "common/scenes/captions.h"
#include "common/scenes/figure.h"
#include "common/scenes/scene.h"
#include "common/text/money_text.h"

namespace krav::blackjack {
namespace {

// In the hotel's archive.
constexpr int kBlackjackTables = 2;
// The dealer of the open table.
constexpr Character kDealer = {"Lloyd", {229, 91}};
constexpr int kApologyMouthMoves = 6;

void ShowClosedTable(Services& services) {
  Screen& screen = services.screen;
  ShowScenePicture(screen, ImageArchive(services.files, kHotelArchive).Load(kBlackjackTables));
  Figure figure(services, ReadPlayerRecord(services.files, services.state.playerNumber).female());
  figure.Place(Figure::kCentre);
  figure.Appear();

  const std::string apology =
      "Sorry, the " + FormatMoney(services.state.stakeUnit) + " table is closed";
  const Subtitle line(screen, apology, kSpokenColour);
  VoiceLine(services, kDealer, apology, kApologyMouthMoves);
  services.sound.WaitSoundEnd();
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
