// Drawing cards for the button or for a move to another table, and what comes of it.
#pragma once

#include "common/poker/card.h"
#include "common/tournament/tournament_state.h"

namespace krav {

// Cards dealt face up to decide something. The highest wins: by rank, and then by suit.
struct HighCardDraw {
  PerSeat<Cards> cards{};

  // kNoSeat when no card was dealt.
  Seat winner() const;
};

// One card to each seat with chips.
HighCardDraw DealHighCards(const TournamentState& event, Chance& chance);
// The same, but luck has it that `mover` gets the highest.
HighCardDraw DealHighCardTo(Seat mover, const TournamentState& event, Chance& chance);

// The second day begins by the count of hands and the third by the size of the field, so both may
// fall due at once.
std::vector<Stage> DaysThatBegin(const TournamentState& event);
// A new dealer, the button for the winner of the draw and, on a new day, a new table.
TournamentState AfterSeatDraw(TournamentState event, Seat buttonWinner, Chance& chance);
// The same with a draw of its own, for a player who does not stay to watch it.
TournamentState AfterUnseenSeatDraw(const TournamentState& event, Chance& chance);
// The human has moved to another table.
TournamentState AfterReseating(TournamentState event, Chance& chance);

// The first of them, if several have as much.
Seat RichestOpponent(const TournamentState& event);
// An opponent has moved to another table.
TournamentState AfterShifting(TournamentState event, Seat mover);

}  // namespace krav
