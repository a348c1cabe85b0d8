// The four pages about the championship. Each fills the screen.
#pragma once

#include "common/tournament/tournament_state.h"

namespace krav::status {

void DrawStandingPage(Screen& screen, const TournamentState& event);
void DrawLevelPage(Screen& screen, const TournamentState& event);
void DrawPayoutPage(Screen& screen, const TournamentState& event);
void DrawRulesPage(Screen& screen, const TournamentState& event);

}  // namespace krav::status
