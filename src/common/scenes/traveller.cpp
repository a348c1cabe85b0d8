#include "common/scenes/traveller.h"

#include "common/saves/player_files.h"

namespace krav {

Traveller ReadTraveller(const Services& services) {
  return {.player = ReadPlayerRecord(services.files, services.state.playerNumber),
          .adventure = ReadAdventureState(services.files),
          .lifetime = ReadLifetimeFlags(services.files)};
}

void EndTripPenniless(Files& files) {
  files.Together([&] {
    EndTrip(files);
    DeletePlayerFile(files, kSavedBankrollFile);
  });
}

}  // namespace krav
