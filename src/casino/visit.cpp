#include "casino/visit.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "casino/trip_clock.h"
#include "common/dialogs/interior.h"
#include "common/dialogs/text_frame.h"
#include "common/effects/wipes.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::casino {
namespace {

bool IsRingGame(GameCode game) {
  return game == GameCode::Holdem || game == GameCode::Omaha || game == GameCode::Stud;
}

// The money has come back in the bankroll, so a result that cannot be read costs only statistics.
std::optional<GameResult> ReadOrDiscardResult(Files& files) {
  try {
    return ReadGameResult(files);
  } catch (const FatalError&) {
    DeleteWorkFile(files);
    return std::nullopt;
  }
}

void RecordVisit(Hub& hub, const GameResult& result, PlayTime length) {
  const double timeOrEntries = IsTournament(result.gameCode) ? 1 : length.inHours();
  // A visit of less than a minute does not count.
  if (timeOrEntries == 0) return;
  hub.tripHours = TripHoursAfter(hub.tripHours, result.gameCode, length);
  WriteTripHours(hub.services.files, hub.tripHours);
  AddToLifetimeTotals(hub.services.files, result.gameCode, timeOrEntries, result.won());
}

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
  if (length != PlayTime{}) write(9, "Time     : " + TimeText(length));
  write(11, "Buy-in   : " + FormatMoney(result.buyIn));
  write(13, "Cash out : " + FormatMoney(result.cashOut));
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

  const PlayTime length = IsTournament(result->gameCode)
                              ? PlayTime{}
                              : PlayLength(result->startTime, hub.services.clock.timeOfDay());
  files.Together([&] {
    DeleteWorkFile(files);
    RecordVisit(hub, *result, length);
  });
  hub.compEarned = IsRingGame(result->gameCode);
  ShowSummary(hub.services, *result, length);
}

}  // namespace krav::casino
