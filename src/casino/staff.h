// The staff who only have something to say, and the displays that only have a caption.
#pragma once

#include "casino/hub.h"

namespace krav::casino {

Next AskZippyForGames(Hub& hub);
Next AskZippyAboutScreen(Hub& hub);
Next AskXavierForComp(Hub& hub);
Next AskGeorgeInPokerRoom(Hub& hub);
Next AskGeorgeInTournamentArea(Hub& hub);
Next AskNedForTable(Hub& hub);
Next WilmaTurnsAway(Hub& hub);
Next OrvallesRitual(Hub& hub);

Next LockedDoor(Hub& hub);
Next HallOfFame(Hub& hub);
Next PastChampions(Hub& hub);
Next PrizeMoney(Hub& hub);

}  // namespace krav::casino
