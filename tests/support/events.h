// Championships in mid-course. The human is about to have the button, and seats 6 and 7 the blinds.
#pragma once

#include "common/tournament/tournament_state.h"

namespace krav {

inline TournamentState EventAt(Stage stage, int playersLeft, int handsPlayed, int level,
                               Money stackOfEach = 50'000) {
  TournamentState event = {.stage = stage,
                           .playersLeft = playersLeft,
                           .tableNumber = 7,
                           .handsPlayed = handsPlayed,
                           .handsAtLevel = 5,
                           .dealerName = "George",
                           .buttonSeat = 4,
                           .lastSmallBlindSeat = 5,
                           .lastBigBlindSeat = 6,
                           .bigBlind = kLevels[level - 1].bigBlind,
                           .ante = kLevels[level - 1].ante};
  event.stacks.fill(stackOfEach);
  return event;
}

inline TournamentState With(TournamentState event, std::initializer_list<Seat> seats, Money stack) {
  for (const Seat seat : seats) event.stacks[seat] = stack;
  return event;
}

inline TournamentState AtEndOfLevel(TournamentState event) {
  event.handsAtLevel = 30;
  return event;
}

// Heads-up, with the opponent all in on the ante.
inline TournamentState LastHand(int level = 14) {
  return With(With(EventAt(Stage::FinalDay, 2, 401, level), {2, 3, 4, 6, 7, 8, 9}, 0), {1}, 1'000);
}

// Heads-up at the satellite, with the opponent down to one chip.
inline TournamentState LastSatelliteHand() {
  return With(With(EventAt(Stage::FirstDay, 9, 50, 2, 0), {kHumanSeat}, 17'975), {7}, 25);
}

}  // namespace krav
