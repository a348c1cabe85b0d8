// The limit Texas hold'em ring table.
#pragma once

#include "services/services.h"
#include "tables/engine/hand_observer.h"

namespace krav::holdem {

void Run(Services& services, HandObserver* observer = nullptr);

}  // namespace krav::holdem
