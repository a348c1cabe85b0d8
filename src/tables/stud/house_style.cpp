/*
 * Describes the stud table to the shared table engine as one block of constants: where things lie,
 * how chips pile and click, and how many ticks the moves take. The positions depend on one
 * another, so moving one area may mean moving its neighbours.
 */
#include "tables/stud/house_style.h"

namespace krav::stud {
namespace {

// One row for each of the seven seats. In the fourth, the cards start at x 250, just to the right
// of the stack area, which ends at 240.
constexpr PerSeat<SeatSpots> kSpots = {{{
    {.flip = {385, 2}, .cards = {570, 10}, .bet = {400, 27}, .winnings = {400, 20}},
    {.flip = {440, 25}, .cards = {580, 90}, .bet = {410, 105}, .winnings = {400, 45}},
    {.flip = {440, 70}, .cards = {570, 172}, .bet = {400, 190}, .winnings = {400, 90}},
    {.flip = {320, 70}, .cards = {250, 255}, .bet = {320, 215}, .winnings = {180, 115}},
    {.flip = {200, 70}, .cards = {15, 172}, .bet = {190, 190}, .winnings = {100, 60}},
    {.flip = {200, 25}, .cards = {5, 90}, .bet = {180, 105}, .winnings = {100, 45}},
    {.flip = {150, 0}, .cards = {15, 10}, .bet = {190, 27}, .winnings = {100, 20}},
}}};

}  // namespace

// The stack tokens must stay inside stackArea, and both scatter areas inside potArea, the small
// one within the larger. Here a chip clicks only on another of its own kind.
TableStyle StudStyle() {
  return {
      .seatCount = 7,
      .humanSeat = 4,
      .spots = kSpots,
      .voices = StudVoices(),
      .betPile = {.tallest = 3, .clicks = [](PiledChip chip) { return chip.belowOfKind > 0; }},
      .stackArea = {150, 255, 240, 320},
      .stackTokens = {{Chip::Ring1, {195, 292}, 0},
                      {Chip::Ring5, {150, 292}, 5},
                      {Chip::Ring25, {150, 260}, 30},
                      {Chip::Ring100, {195, 260}, 130}},
      .potArea = {200, 10, 365, 150},
      .potScatter = {250, 10, 324, 84},
      .smallPotScatter = Rect{250, 10, 299, 59},
      .potRattles = 2,
      .lastRightHandSeat = 3,
      .announcementIndent = 10,
      .dialogX = 210,
      .potPopupY = 67,
      .muckY = 40,
      .turnTicks = 6,
      .muckTicks = 4,
      .stackTicks = 1,
      .tip = TipCustom{.potAbove = 30},
      // There is no button to say whose an odd chip is.
      .houseKeepsOddChips = true,
  };
}

}  // namespace krav::stud
