// The race that takes the smallest chip out of play. Every seat puts up what does not make a whole
// larger chip and gets a card for each chip put up. The high card takes them all, changed up.
#pragma once

#include "common/table/chips.h"
#include "common/tournament/seat_draws.h"

namespace krav::colorup {

struct ChipRace {
  Chips kinds;  // in play until now, smallest first
  PerSeat<Money> oddChips{};
  HighCardDraw draw;

  Chip smallChip() const { return kinds[0]; }
  Chip bigChip() const { return kinds[1]; }
  Chips putUpBy(Seat seat) const { return SplitIntoChips(oddChips[seat], {smallChip()}); }
  // All the odd chips, to the nearest big chip.
  Money prize() const;
};

ChipRace RunRace(const TournamentState& event, Chance& chance);
// The race counts as a hand. Whoever it leaves without chips is out of the event.
TournamentState AfterRace(TournamentState event, const ChipRace& race);

}  // namespace krav::colorup
