// Video poker: five-card draw against a pay table, for one to five coins a hand.
#pragma once

#include <functional>

#include "common/poker/deck.h"
#include "services/services.h"

namespace krav::video {

// A whole visit, from the buy-in to the hand-over. Every hand is dealt from a new deck.
[[noreturn]] void PlayMachine(Services& services, const std::function<Deck()>& newDeck);

void Run(Services& services);

}  // namespace krav::video
