// The human's table at the world championship.
#pragma once

#include "services/services.h"
#include "tables/engine/hand_observer.h"

namespace krav::grandtbl {

void Run(Services& services, HandObserver* observer = nullptr);

}  // namespace krav::grandtbl
