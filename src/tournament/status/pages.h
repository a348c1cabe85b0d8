// The pages about the championship: the standings, the levels, the prizes and the rules.
#pragma once

#include "common/tournament/tournament_state.h"

namespace krav::status {

constexpr int kPageCount = 4;

// Takes over the screen. Pages are counted from 0.
void DrawPage(Services& services, const TournamentState& event, int page);

}  // namespace krav::status
