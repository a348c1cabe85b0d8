// The selected player, and what they carry besides money.
#pragma once

#include "common/saves/lifetime.h"
#include "common/saves/players.h"
#include "common/saves/trip.h"
#include "services/services.h"

namespace krav {

struct Traveller {
  PlayerRecord player;
  AdventureState adventure;
  LifetimeFlags lifetime;
};

Traveller ReadTraveller(const Services& services);

}  // namespace krav
