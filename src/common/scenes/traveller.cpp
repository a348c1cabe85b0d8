#include "common/scenes/traveller.h"

namespace krav {

Traveller ReadTraveller(const Services& services) {
  return {.player = ReadPlayerRecord(services.files, services.state.playerNumber),
          .adventure = ReadAdventureState(services.files),
          .lifetime = ReadLifetimeFlags(services.files)};
}

}  // namespace krav
