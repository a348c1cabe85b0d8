#include "attractions/slot/pay_table.h"

#include <algorithm>

namespace krav::slot {
namespace {

constexpr int kReelMaps[kReels][kVirtualStops] = {
    {80, 90, 0, 0, 10, 20, 20, 20, 30, 40, 40, 50, 60, 60, 70, 80,
     90, 90, 0, 0, 10, 40, 40, 50, 20, 20, 30, 0,  0,  10, 60, 70},
    {80, 80, 90, 0, 0,  10, 20, 20, 30, 40, 40, 50, 60, 60, 70, 40,
     50, 50, 0,  0, 10, 40, 40, 50, 20, 20, 30, 40, 50, 50, 60, 70},
    {80, 80, 90, 0, 0,  10, 20, 20, 30, 40, 40, 50, 60, 60, 70, 40,
     50, 50, 0,  0, 10, 40, 40, 50, 20, 20, 30, 40, 50, 60, 60, 70},
};

template <int... Symbols>
bool EachIs(const Stops& stops) {
  return std::ranges::all_of(stops, [](int stop) { return ((stop == Symbols) || ...); });
}

struct PayLine {
  bool (*matches)(const Stops&);
  int coins[kFullBet];  // for one, two and three coins bet
};

// The first line that matches is paid. The third coin buys nothing but the sevens. The machine's
// glass shows the same table; see assets/pictures/library/slot_cabinet.svg.
constexpr PayLine kPayTable[] = {
    {EachIs<kRedSeven>, {0, 0, 1000}},
    {EachIs<kRedSeven, kBlueSeven>, {0, 0, 100}},
    {EachIs<kTripleBar>, {60, 120, 120}},
    {EachIs<kDoubleBar>, {40, 80, 80}},
    {EachIs<kSingleBar>, {20, 40, 40}},
    {EachIs<kSingleBar, kDoubleBar, kTripleBar>, {10, 20, 20}},
    {EachIs<10, 30, 50, 70, 90>, {1, 2, 2}},  // the blanks
};

}  // namespace

int StripStop(int reel, int virtualStop) { return kReelMaps[reel][virtualStop]; }

int WinCoins(const Stops& stops, int coinsBet) {
  for (const PayLine& line : kPayTable) {
    if (line.matches(stops)) return line.coins[coinsBet - 1];
  }
  return 0;
}

}  // namespace krav::slot
