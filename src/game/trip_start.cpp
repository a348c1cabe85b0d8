#include "game/trip_start.h"

#include "common/effects/wipes.h"
#include "common/saves/game_result.h"
#include "common/saves/player_files.h"
#include "common/saves/players.h"
#include "common/saves/selection.h"
#include "common/saves/trip.h"
#include "common/saves/visits.h"
#include "game/flight/night_flight.h"
#include "game/music.h"
#include "game/story.h"

namespace krav::game {
namespace {

// A result left by a run that stopped at a game carries the bankroll of the player who played it,
// or, from an older build, left it in their saved bankroll. Should somebody else be chosen now,
// that player gets the visit at once, with no time, since when the run stopped is not known.
void SettleForItsOwner(Files& files, const GameResult& result) {
  const int owner = result.player;
  if (owner <= std::ssize(ReadPlayers(files)) && HasPlayerFile(files, owner, kAdventureStateFile)) {
    // A trip under way always has a bankroll saved.
    SettleResult(files, result, PlayTime{}, ReadSavedBankroll(files, owner).value());
  } else {
    DeleteWorkFile(files);
  }
}

// The chosen player's own result is settled by the casino, and counted as ending now. It keeps the
// bankroll that it carries.
void StopTheClockOfAnInterruptedGame(Services& services, GameResult result) {
  if (IsTournament(result.gameCode)) return;
  result.startTime = services.clock.timeOfDay();
  WriteGameResult(services.files, result);
}

// Should a tournament's program be missing, the trip goes on without it. `leftover` is what a run
// that stopped at a game left for the casino.
[[noreturn]] void ResumeTrip(Services& services, const std::optional<GameResult>& leftover) {
  if (leftover) StopTheClockOfAnInterruptedGame(services, *leftover);
  Screen& screen = services.screen;
  ClosingBoxWipe(services);
  screen.Clear();
  screen.ResetPalette();
  if (HasPlayerFile(services.files, kSatelliteStateFile)) services.ChainProgram("qualifr");
  if (HasPlayerFile(services.files, kTournamentStateFile)) services.ChainProgram("status");
  services.HandOver("casino");
}

}  // namespace

void StartPlaying(Services& services, int playerNumber) {
  Files& files = services.files;
  SelectPlayer(files, services.state, playerNumber);
  if (const auto sound = ReadSoundSettings(files, playerNumber)) ApplySoundChoice(services, *sound);
  std::optional<GameResult> leftover = ReadResultIfSound(files);
  // A result of four lines names nobody, and the money of its game was never saved: a stopped run
  // left it, and it is discarded, so that no player is paid for another's game.
  if (leftover && leftover->player == 0) {
    DeleteWorkFile(files);
    leftover.reset();
  }
  if (leftover && leftover->player != playerNumber) {
    SettleForItsOwner(files, *leftover);
    leftover.reset();
  }
  // Games are played only during a trip, so without one a result left over is nobody's.
  if (HasPlayerFile(files, kAdventureStateFile)) ResumeTrip(services, leftover);
  DeleteWorkFile(files);

  if (!HasPlayerFile(files, kSavedBankrollFile)) {
    NewTripStory(services, ReadPlayerRecord(files, playerNumber));
  }
  NightFlight(services);
  services.HandOver("airport");
}

}  // namespace krav::game
