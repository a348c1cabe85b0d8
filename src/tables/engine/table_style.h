// Where the tables differ in their looks, their pace and their manners.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/speech/table_speech.h"
#include "common/table/chip_art.h"
#include "common/table/felt.h"
#include "common/table/seats.h"
#include "tables/engine/pots.h"

namespace krav {

// The defaults are those of a ring table of nine.
struct TableStyle {
  int seatCount = kMaxSeats;
  Seat humanSeat = kHumanSeat;
  PerSeat<SeatSpots> spots = kHoldemSpots;
  Colour rim = kRingTableRim;
  TableVoices voices = RingTableVoices();

  Chips chipKinds = RingChips();
  PileStyle betPile;
  Rect stackArea = kPlayerStackArea;
  std::vector<ChipToken> stackTokens = {{Chip::Ring1, {285, 292}, 6},
                                        {Chip::Ring5, {240, 292}, 5},
                                        {Chip::Ring25, {240, 260}, 30},
                                        {Chip::Ring100, {285, 260}, 130}};
  Money bareStack = 0;  // up to which a fresh table shows none of them
  std::vector<ChipToken> buyInTokens = {{Chip::Ring1, {210, 30}, 6},
                                        {Chip::Ring5, {255, 30}, 5},
                                        {Chip::Ring25, {300, 30}, 30},
                                        {Chip::Ring100, {345, 30}, 130}};
  Rect potArea = kPotArea;
  Rect potScatter = kPotScatter;
  std::optional<Rect> smallPotScatter;  // for a pot of no more than a small bet
  int potRattles = 3;                   // as it is pushed to the winner

  // The announcements of the seats up to this one grow leftwards, and the others' are indented.
  Seat lastRightHandSeat = 4;
  int announcementIndent = 0;
  int dialogX = 250;  // of the menu bar and the amount selector
  int potPopupY = 102;
  int muckY = 90;
  Point newDealersCard = {310, 40};
  // Whether the stacks of the opponents in the hand are shown whenever the human is asked.
  bool showsLiveStacks = false;

  int turnTicks = 4;  // between one seat and the next
  int muckTicks = 3;
  int stackTicks = kStackTicks;
  int buyInTicks = 18;

  std::string_view allIn = " and all in ";
  std::string_view raking = "Raking this pot";
  int sidePotMouthMoves = 7;
  bool winnersCheer = true;
  std::optional<TipCustom> tip;
  bool houseKeepsOddChips = false;

  Money smallestChip() const { return ValueOf(chipKinds.front()); }
  Payout payout() const { return {smallestChip(), tip, houseKeepsOddChips}; }
};

}  // namespace krav
