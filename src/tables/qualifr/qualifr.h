// The satellite: one table, whose winner earns the championship's buy-in.
#pragma once

#include "services/services.h"
#include "tables/engine/hand_observer.h"

namespace krav::qualifr {

void Run(Services& services, HandObserver* observer = nullptr);

}  // namespace krav::qualifr
