// The Sandcrest Revue: an overture, three acts, a farewell, and back to the door of the lounge.
#pragma once

#include "services/services.h"

namespace krav::revue {

void Run(Services& services);

}  // namespace krav::revue
