// The championship as it passes from program to program, in the player's ".wce" file.
#pragma once

#include <algorithm>
#include <string>

#include "common/table/seats.h"
#include "common/tournament/levels.h"
#include "services/chance.h"
#include "services/services.h"

namespace krav {

enum class Stage { FirstDay = 1, SecondDay, ThirdDay, FinalDay };

// The second day begins after this many hands, and the third with this many players.
constexpr int kHandsOnFirstDay = 120;
constexpr int kPlayersOnThirdDay = 26;
// Nobody comes to the table with fewer of the smallest chips.
constexpr Money kNewcomersLeastChips = 10;

// A saved file with more is damaged.
constexpr int kLargestCount = 1'000'000;
constexpr Money kLargestStack = 1'000'000'000;

struct TournamentState {
  Stage stage = Stage::FirstDay;
  // At the human's table, since the blinds last rose.
  int raisesAll = 0;
  int raisesHuman = 0;
  int playersLeft = kEntrants;
  int tableNumber = 1;
  int handsPlayed = 0;
  int handsAtLevel = 0;
  std::string dealerName;
  // Before the first hand the button may lie one beyond the last seat.
  Seat buttonSeat = 1;
  bool deadSmallBlind = false;
  Seat lastSmallBlindSeat = kNoSeat;
  Seat lastBigBlindSeat = kNoSeat;
  Money bigBlind = kLevels[0].bigBlind;
  Money ante = 0;
  PerSeat<Money> stacks{};  // 0 for an empty seat

  Level level() const { return {bigBlind, ante}; }
  int tablesInPlay() const { return (playersLeft + kMaxSeats - 1) / kMaxSeats; }
  int playersAtTable() const { return kMaxSeats - static_cast<int>(std::ranges::count(stacks, 0)); }
  Seat buttonOnTable() const { return buttonSeat > kMaxSeats ? 1 : buttonSeat; }
  bool humanIsAlone() const { return stacks[kHumanSeat] > 0 && playersAtTable() == 1; }
  bool humanIsOut() const { return stacks[kHumanSeat] == 0 && handsPlayed > 0; }

  friend bool operator==(const TournamentState&, const TournamentState&) = default;
};

TournamentState CreateTournamentState(int tableNumber, Chance& chance);

// The chips of somebody who comes from another table: ten of `unit`, and up to twice what the
// human's opponents hold on average.
Money NewcomersStack(const TournamentState& event, Money unit, Chance& chance);

TournamentState ReadTournamentState(const Files& files);
// Kept up to date at every move, as Files::KeepFile keeps a file: on the disc to stay by the next
// hand-over, or the end of the run.
void WriteTournamentState(Files& files, const TournamentState& event);
// These also bring the dealer and the big blind in ChainState up to date.
TournamentState LoadTournamentState(Services& services);
void SaveTournamentState(Services& services, const TournamentState& event);

}  // namespace krav
