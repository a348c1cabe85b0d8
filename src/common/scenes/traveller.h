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

// Ends the trip and leaves no bankroll, so that the next one starts from nothing.
void EndTripPenniless(Files& files);

}  // namespace krav
