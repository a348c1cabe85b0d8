// The human's place in the field.
#pragma once

#include <string>

#include "common/tournament/tournament_state.h"

namespace krav::status {

// An average stack stands half way down the field. Near the top, only the human's table counts.
int EstimateStanding(const TournamentState& event);

// Of a human who is out, and no longer among the players left.
inline int FinishingPlace(const TournamentState& event) { return event.playersLeft + 1; }

// "st", "nd", "rd" or "th".
std::string OrdinalSuffix(int place);

}  // namespace krav::status
