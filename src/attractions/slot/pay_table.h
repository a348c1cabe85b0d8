// Where the slot machine's reels may stop, how likely each stop is, and what the three of them pay.
#pragma once

#include <array>

namespace krav::slot {

constexpr int kReels = 3;
constexpr int kFullBet = 3;

// A stop is the row of the strip at the top of a reel's window. Between the symbols lie blanks.
constexpr int kStopSpacing = 10;
constexpr int kStopsOnStrip = 10;
constexpr int kDoubleBar = 0;
constexpr int kBlueSeven = 20;
constexpr int kSingleBar = 40;
constexpr int kTripleBar = 60;
constexpr int kRedSeven = 80;

using Stops = std::array<int, kReels>;

// Chance picks among equally likely virtual stops, and each reel has its own map from those to the
// strip. Both are counted from 0.
constexpr int kVirtualStops = 32;
int StripStop(int reel, int virtualStop);

int WinCoins(const Stops& stops, int coinsBet);

}  // namespace krav::slot
