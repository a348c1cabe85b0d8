// The hotel and its casino, to which a trip returns between all its games and outings.
#pragma once

#include "services/services.h"

namespace krav::casino {

void Run(Services& services);

}  // namespace krav::casino
