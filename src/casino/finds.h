// Things that lie about for a player who looks around.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

Next MagazineFound(Hub& hub);
Next BusinessCardFound(Hub& hub);
Next ChipsFound(Hub& hub);

}  // namespace krav::casino
