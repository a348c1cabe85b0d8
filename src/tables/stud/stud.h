// The seven-card stud ring table.
#pragma once

#include "services/services.h"
#include "tables/engine/hand_observer.h"

namespace krav::stud {

void Run(Services& services, HandObserver* observer = nullptr);

}  // namespace krav::stud
