#include "game/trip_start.h"

#include "common/effects/wipes.h"
#include "common/saves/game_result.h"
#include "common/saves/player_files.h"
#include "common/saves/selection.h"
#include "game/flight/night_flight.h"
#include "game/music.h"
#include "game/story.h"

namespace krav::game {
namespace {

// The money of a result left by a run that stopped at a game is already in the saved bankroll, and
// the casino settles it. When that run stopped is not known, so the visit is counted as ending now.
void StopTheClockOfAnInterruptedGame(Services& services) {
  std::optional<GameResult> result;
  try {
    result = ReadGameResult(services.files);
  } catch (const FatalError&) {
    return;  // not a result, and the casino discards it
  }
  if (!result || IsTournament(result->gameCode)) return;
  result->startTime = services.clock.timeOfDay();
  WriteGameResult(services.files, *result);
}

// Should a tournament's program be missing, the trip goes on without it.
[[noreturn]] void ResumeTrip(Services& services) {
  StopTheClockOfAnInterruptedGame(services);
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
  // Games are played only during a trip, so without one a result left over is nobody's.
  if (HasPlayerFile(files, kAdventureStateFile)) ResumeTrip(services);
  DeleteWorkFile(files);

  if (!HasPlayerFile(files, kSavedBankrollFile)) {
    NewTripStory(services, ReadPlayerRecord(files, playerNumber));
  }
  NightFlight(services);
  services.HandOver("airport");
}

}  // namespace krav::game
