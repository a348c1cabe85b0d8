/*
 * Measures a visit to a game and settles its result into the player's files. While play goes on,
 * KeepResult stores the result together with the current bankroll. SettleResult later picks the
 * right player and bankroll, then removes the work file and updates bankroll, clock and statistics
 * as one group.
 */
#include "common/saves/visits.h"

#include "common/saves/lifetime.h"
#include "common/saves/trip.h"

namespace krav {
namespace {

constexpr int kMinutesInADay = 24 * 60;
constexpr double kSatelliteHours = 1.0;
// Whenever the player leaves the championship.
constexpr double kChampionshipOver = 9.0;

}  // namespace

PlayTime PlayLength(TimeOfDay start, TimeOfDay now) {
  // From 23:50 to 0:10 the difference is -1420 minutes, and adding a day gives 20. Equal times
  // give 0, so a full day cannot be told from no time.
  const int difference = 60 * (now.hour - start.hour) + now.minute - start.minute;
  const int minutes = (difference + kMinutesInADay) % kMinutesInADay;
  return {minutes / 60, minutes % 60};
}

PlayTime VisitLength(const GameResult& result, TimeOfDay now) {
  return IsTournament(result.gameCode) ? PlayTime{} : PlayLength(result.startTime, now);
}

double TripHoursAfter(double tripHours, GameCode game, PlayTime length) {
  if (game == GameCode::Championship) return kChampionshipOver;
  return tripHours + (game == GameCode::Satellite ? kSatelliteHours : length.inHours());
}

void KeepResult(Files& files, GameResult result, Money bankroll) {
  // The result was passed by value, so the caller's own copy does not change.
  result.bankroll = bankroll;
  KeepGameResult(files, result);
}

SettledVisit SettleResult(Files& files, const GameResult& result, PlayTime length, Money bankroll) {
  const int player = result.player != 0 ? result.player : files.selectedPlayer();
  if (result.bankroll) {
    bankroll = *result.bankroll;
  } else if (result.player == 0) {
    if (const auto saved = ReadSavedBankroll(files, player)) bankroll = *saved + result.won();
  }
  SettledVisit settled = {ReadTripHours(files, player), BankrollOf(bankroll)};
  const double timeOrEntries = IsTournament(result.gameCode) ? 1 : length.inHours();
  files.Together([&] {
    DeleteWorkFile(files);
    WriteSavedBankroll(files, player, settled.bankroll);
    // This leaves only the lambda: the work file is already deleted and the bankroll written,
    // while clock and statistics stay untouched.
    if (timeOrEntries == 0 && result.won() == 0) return;
    // Money can move within the first minute. It then reaches the statistics without writing the
    // clock.
    if (timeOrEntries > 0) {
      settled.tripHours = TripHoursAfter(settled.tripHours, result.gameCode, length);
      WriteTripHours(files, player, settled.tripHours);
    }
    AddToLifetimeTotals(files, player, result.gameCode, timeOrEntries, result.won());
  });
  return settled;
}

}  // namespace krav
