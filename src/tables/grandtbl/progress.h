// How the championship moves on from hand to hand. Only the human's table is played; the rest of
// the field is reckoned from what happens there.
#pragma once

#include <optional>

#include "common/tournament/tournament_state.h"

namespace krav::grandtbl {

// The event at its next level, if the time has come.
std::optional<TournamentState> RaiseBlindLevel(TournamentState event);

// Whether the other tables send players to this one.
bool IsShortOfPlayers(const TournamentState& event);
// If the human sits alone while others play on elsewhere, enough of them come for an even share.
TournamentState RefillEmptiedTable(TournamentState event, Chance& chance);

// Nobody else is left in the event.
bool HumanIsChampion(const TournamentState& event);

enum class Milestone {
  None,
  HumanEliminated,
  Title,
  SecondDay,
  HumanMoves,
  BigStackMoves,
  Money,
  ThirdDay,
  FinalTable,
  FinalDay,
  HeadsUp,
};

struct Progress {
  TournamentState event;
  Milestone milestone = Milestone::None;
};

// `event` has the hand on its record, and `stacksAtStart` are those from before it.
Progress EndOfHand(TournamentState event, const PerSeat<Money>& stacksAtStart);

// The event as the milestone's interlude would leave it, if it has one.
TournamentState AfterInterlude(const Progress& progress, Chance& chance);

}  // namespace krav::grandtbl
