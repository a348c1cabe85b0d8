// Who has the button and the blinds in a tournament hand. Seats fall empty, and nobody may miss the
// big blind because of it, so the button may stand still and a hand may have no small blind.
#pragma once

#include <vector>

#include "common/tournament/tournament_state.h"
#include "tables/engine/table.h"

namespace krav {

struct Lineup {
  Seat buttonSeat = kNoSeat;
  Seat smallBlindSeat = kNoSeat;  // the big blind's too, if the small blind is dead
  Seat bigBlindSeat = kNoSeat;
  bool deadSmallBlind = false;
  bool headsUp = false;
  decltype(Table::behindBlinds) behindBlinds{};
  std::vector<Seat> newPlayers;  // empty seats that are to be filled
};

// For the next hand of two players or more. If the table `takesNewPlayers`, they get the empty ones
// among the first three seats behind the blinds.
Lineup PlaceButtonAndBlinds(const TournamentState& event, bool takesNewPlayers = false);

// The event with one more hand on its record. `table` has counted the raises.
TournamentState AfterHand(TournamentState event, const Lineup& lineup, const Table& table,
                          const PerSeat<Money>& stacks);

}  // namespace krav
