// What the selected player keeps from one trip to the next. A file that is absent reads as zeros.
#pragma once

#include <array>

#include "common/saves/game_result.h"
#include "services/files.h"

namespace krav {

struct GameTotal {
  double timeOrEntries = 0;  // hours played, or for a tournament the times entered
  double wonLost = 0;
};

struct LifetimeTotals {
  std::array<GameTotal, kGameCodes> games;

  GameTotal& operator[](GameCode game) { return games[static_cast<int>(game) - 1]; }
  const GameTotal& operator[](GameCode game) const { return games[static_cast<int>(game) - 1]; }
};

LifetimeTotals ReadLifetimeTotals(const Files& files, int player);
void WriteLifetimeTotals(Files& files, int player, const LifetimeTotals& totals);
void AddToLifetimeTotals(Files& files, int player, GameCode game, double timeOrEntries,
                         Money wonLost);

// Those of the selected player.
inline LifetimeTotals ReadLifetimeTotals(const Files& files) {
  return ReadLifetimeTotals(files, files.selectedPlayer());
}
inline void WriteLifetimeTotals(Files& files, const LifetimeTotals& totals) {
  WriteLifetimeTotals(files, files.selectedPlayer(), totals);
}
inline void AddToLifetimeTotals(Files& files, GameCode game, double timeOrEntries, Money wonLost) {
  AddToLifetimeTotals(files, files.selectedPlayer(), game, timeOrEntries, wonLost);
}

struct LifetimeFlags {
  bool championFlag = false;
  bool watchPawned = false;
};

LifetimeFlags ReadLifetimeFlags(const Files& files);
void WriteLifetimeFlags(Files& files, LifetimeFlags flags);

}  // namespace krav
