/*
 * Takes the result that a finished game left in the files, settles it into the trip and the
 * totals, and then tells the player how it went. Without a readable result nothing else happens.
 * The files are settled before the hub's own copies change, and the summary comes last because it
 * waits for a click.
 */
#include "casino/visit.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "common/dialogs/interior.h"
#include "common/dialogs/text_frame.h"
#include "common/effects/wipes.h"
#include "common/saves/visits.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::casino {
namespace {

bool IsRingGame(GameCode game) {
  return game == GameCode::Holdem || game == GameCode::Omaha || game == GameCode::Stud;
}

// Only a result of the four lines of old may be unreadable and discarded: its money is in the
// saved bankroll already.
std::optional<GameResult> ReadOrDiscardResult(Files& files) {
  std::optional<GameResult> result = ReadResultIfSound(files);
  if (!result) DeleteWorkFile(files);
  return result;
}

// A count above zero takes two places and zero takes one. Hours are left out when there are none,
// so 45 minutes gives just "45 Min".
std::string TimeText(PlayTime length) {
  const auto twoPlaces = [](int count) { return PaddedLeft(NumberText(count), count > 0 ? 2 : 1); };
  std::string minutes = twoPlaces(length.playMinutes) + " Min";
  if (length.playHours == 0) return minutes;
  return twoPlaces(length.playHours) + (length.playHours == 1 ? " Hr, " : " Hrs, ") + minutes;
}

void ShowSummary(Services& services, const GameResult& result, PlayTime length) {
  Screen& screen = services.screen;
  DrawInterior(screen, services.LoadImage("cashier"));
  TextFrame(screen, {8, 26}, {16, 54});
  const auto write = [&](int row, const std::string& line) {
    screen.TextAtCell(line, {row, 28}, kFramedInk);
  };
  // A zero length gets no line, and the other rows keep their places.
  if (length != PlayTime{}) write(9, "Time     : " + TimeText(length));
  write(11, "Buy-in   : " + FormatMoney(result.buyIn));
  write(13, "Cash out : " + FormatMoney(result.cashOut));
  // The word carries the sign: a won() of -50 shows as "Lost" and 50. Breaking even counts as
  // "Won".
  write(15,
        (result.won() < 0 ? "Lost     : " : "Won      : ") + FormatMoney(std::abs(result.won())));
  services.input.WaitClick();
  ClosingBoxWipe(services);
}

}  // namespace

void SettleVisit(Hub& hub) {
  Files& files = hub.services.files;
  const std::optional<GameResult> result = ReadOrDiscardResult(files);
  if (!result) return;

  const PlayTime length = VisitLength(*result, hub.services.clock.timeOfDay());
  // SettleResult is given the bankroll from before the hub takes over the settled one.
  const SettledVisit settled = SettleResult(files, *result, length, hub.bankroll());
  hub.tripHours = settled.tripHours;
  hub.services.state.bankroll = settled.bankroll;
  // Assigned afresh for each result, so a game that is not a ring game takes an earlier comp away.
  hub.compEarned = IsRingGame(result->gameCode);
  ShowSummary(hub.services, *result, length);
}

}  // namespace krav::casino
