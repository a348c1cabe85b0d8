// The seats of a poker table, and where each has its things on the screen.
#pragma once

#include <array>
#include <optional>

#include "platform/geometry.h"

namespace krav {

// Counted clockwise from 1, which is on the dealer's left.
using Seat = int;
constexpr Seat kNoSeat = 0;
constexpr int kMaxSeats = 9;
// At a table of nine.
constexpr Seat kHumanSeat = 5;

template <typename T>
struct PerSeat : std::array<T, kMaxSeats> {
  constexpr T& operator[](Seat seat) { return this->at(seat - 1); }
  constexpr const T& operator[](Seat seat) const { return this->at(seat - 1); }
};

constexpr std::array<Seat, kMaxSeats> kAllSeats = {1, 2, 3, 4, 5, 6, 7, 8, 9};

struct SeatSpots {
  Point flip;  // where a card is seen in flight
  Point cards;
  Point button;
  Point bet;
  Point winnings;                        // where the pot is pushed
  std::optional<Point> betBesideButton;  // if the button is in the way of the bet

  Point betOfButton() const { return betBesideButton.value_or(bet); }
};

constexpr PerSeat<SeatSpots> kHoldemSpots = {{{
    {{385, 0}, {560, 10}, {507, 25}, {450, 27}, {315, 20}},
    {{440, 25}, {568, 90}, {506, 100}, {460, 95}, {320, 65}},
    {{350, 30}, {568, 172}, {510, 180}, {460, 160}, {315, 100}},
    {{350, 40}, {475, 255}, {448, 213}, {460, 215}, {315, 100}, Point{410, 180}},
    {{330, 70}, {330, 255}, {255, 218}, {335, 215}, {250, 130}},
    {{150, 70}, {100, 255}, {155, 213}, {160, 215}, {160, 100}, Point{210, 185}},
    {{200, 70}, {12, 172}, {97, 180}, {150, 160}, {160, 100}},
    {{200, 25}, {5, 90}, {90, 100}, {140, 85}, {155, 65}},
    {{150, 0}, {20, 10}, {97, 25}, {155, 27}, {160, 20}},
}}};

// The championship's button lies a little nearer to the first two seats.
constexpr PerSeat<SeatSpots> kChampionshipSpots = [] {
  PerSeat<SeatSpots> spots = kHoldemSpots;
  spots[1].button.x = 510;
  spots[2].button.x = 512;
  return spots;
}();

}  // namespace krav
