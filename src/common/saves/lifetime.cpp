/*
 * Keeps each player's totals per game in a binary file and two flags in a file of lines. The
 * totals are one record for each game, with the time or entries first and the money won or lost
 * second, as little-endian doubles. Adding to them reads the whole file, changes one record and
 * writes everything back.
 */
#include "common/saves/lifetime.h"

#include <cmath>

#include "common/saves/line_file.h"
#include "common/saves/player_files.h"
#include "platform/little_endian.h"

namespace krav {
namespace {

constexpr std::size_t kRecordSize = 2 * sizeof(double);
constexpr double kLargestTotal = 1e15;

// Written so that a NaN fails.
bool IsPlausible(GameTotal total) {
  return total.timeOrEntries >= 0 && total.timeOrEntries <= kLargestTotal &&
         std::abs(total.wonLost) <= kLargestTotal;
}

}  // namespace

LifetimeTotals ReadLifetimeTotals(const Files& files, int player) {
  LifetimeTotals totals;
  const std::string path = files.PlayerFilePath(player, kLifetimeTotalsFile);
  // A missing file is no damage: the first addition starts from fresh totals.
  if (!files.FileExists(path)) return totals;
  const std::string bytes = files.ReadFile(path);
  // Eight games of 16 bytes make 128. The length must match exactly, so that the loop finds a full
  // record for each game.
  if (bytes.size() != kRecordSize * kGameCodes) {
    throw files.Damaged(path, "it has the wrong length");
  }
  std::string_view rest = bytes;
  for (GameTotal& total : totals.games) {
    total = {ReadLittleEndian<double>(rest), ReadLittleEndian<double>(rest, sizeof(double))};
    rest.remove_prefix(kRecordSize);
    if (!IsPlausible(total)) throw files.Damaged(path, "a total is out of range");
  }
  return totals;
}

void WriteLifetimeTotals(Files& files, int player, const LifetimeTotals& totals) {
  std::string bytes;
  for (const GameTotal& total : totals.games) {
    bytes += LittleEndian(total.timeOrEntries) + LittleEndian(total.wonLost);
  }
  files.WriteFile(files.PlayerFilePath(player, kLifetimeTotalsFile), bytes);
}

void AddToLifetimeTotals(Files& files, int player, GameCode game, double timeOrEntries,
                         Money wonLost) {
  // A damaged file throws here, before anything is written, so it is not replaced by new totals.
  LifetimeTotals totals = ReadLifetimeTotals(files, player);
  totals[game].timeOrEntries += timeOrEntries;
  totals[game].wonLost += static_cast<double>(wonLost);
  WriteLifetimeTotals(files, player, totals);
}

LifetimeFlags ReadLifetimeFlags(const Files& files) {
  if (!HasPlayerFile(files, kLifetimeFlagsFile)) return {};
  LineReader lines(files, files.PlayerFilePath(kLifetimeFlagsFile));
  // The champion's flag comes first and the watch second, in the order in which WriteLifetimeFlags
  // writes them.
  const LifetimeFlags flags = {.championFlag = lines.Flag(), .watchPawned = lines.Flag()};
  lines.ExpectEnd();
  return flags;
}

void WriteLifetimeFlags(Files& files, LifetimeFlags flags) {
  LineWriter()
      .Flag(flags.championFlag)
      .Flag(flags.watchPawned)
      .Save(files, files.PlayerFilePath(kLifetimeFlagsFile));
}

}  // namespace krav
