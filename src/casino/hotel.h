// The hotel side of the house: the check-in desk, the housekeeper, and what there is to read.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

Next CheckInDesk(Hub& hub);
Next HousekeeperTalk(Hub& hub);

Next LifetimeRecords(Hub& hub);
Next ReadText(Hub& hub, int bookNumber);
Next ReadMagazine(Hub& hub);
Next GoToBed(Hub& hub);

}  // namespace krav::casino
