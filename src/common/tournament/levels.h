// The world championship's terms: its field, its blind levels, its prizes and the ways into it.
#pragma once

#include <array>

#include "services/chain_state.h"

namespace krav {

constexpr int kEntrants = 216;
// Every entrant starts with the buy-in in chips.
constexpr Money kChampionshipBuyIn = 10'000;
constexpr Money kEventChips = kEntrants * kChampionshipBuyIn;
// For a place in the satellite, whose winner gets the buy-in.
constexpr Money kSatelliteFee = 1'125;

struct Level {
  Money bigBlind = 0;
  Money ante = 0;

  constexpr Money smallBlind() const { return bigBlind / 2; }
  friend constexpr bool operator==(Level, Level) = default;
};

constexpr std::array<Level, 17> kLevels = {{
    {50, 0},
    {100, 0},
    {200, 0},
    {200, 25},
    {300, 50},
    {400, 75},
    {600, 100},
    {800, 200},
    {1'200, 300},
    {1'600, 400},
    {2'000, 500},
    {3'000, 500},
    {4'000, 1'000},
    {6'000, 1'000},
    {10'000, 2'000},
    {20'000, 2'000},
    {30'000, 3'000},
}};

constexpr Money PrizeForPlace(int place) {
  constexpr std::pair<int, Money> kDownToPlace[] = {
      {1, 1'000'000}, {2, 406'000}, {3, 203'000}, {4, 116'000}, {5, 69'600}, {6, 34'800},
      {7, 29'000},    {8, 23'200},  {9, 17'400},  {18, 11'600}, {27, 9'280}, {36, 8'120}};
  for (const auto& [lastPlace, prize] : kDownToPlace) {
    if (place <= lastPlace) return prize;
  }
  return 0;
}

}  // namespace krav
