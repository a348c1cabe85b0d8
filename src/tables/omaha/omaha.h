// The limit Omaha ring table.
#pragma once

#include "services/services.h"
#include "tables/engine/hand_observer.h"

namespace krav::omaha {

void Run(Services& services, HandObserver* observer = nullptr);

}  // namespace krav::omaha
