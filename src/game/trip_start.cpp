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

// Should a tournament's program be missing, the trip goes on without it.
[[noreturn]] void ResumeTrip(Services& services) {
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
  // A result left by a run that stopped at a game was saved with its bankroll, and the casino
  // settles it when the trip resumes. Games are played only during a trip, so without one it is
  // nobody's.
  if (HasPlayerFile(files, kAdventureStateFile)) ResumeTrip(services);
  DeleteWorkFile(files);

  if (!HasPlayerFile(files, kSavedBankrollFile)) {
    NewTripStory(services, ReadPlayerRecord(files, playerNumber));
  }
  NightFlight(services);
  services.HandOver("airport");
}

}  // namespace krav::game
