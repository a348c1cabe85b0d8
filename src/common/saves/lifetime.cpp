#include "common/saves/lifetime.h"

#include <bit>
#include <cmath>

#include "common/saves/line_file.h"
#include "common/saves/little_endian.h"
#include "common/saves/player_files.h"

namespace krav {
namespace {

constexpr std::size_t kTotalsSize = 2 * sizeof(double) * kGameCodes;
constexpr double kLargestTotal = 1e15;

double TakeDouble(std::string_view& bytes) {
  const auto bits = FromLittleEndian<std::uint64_t>(bytes);
  bytes.remove_prefix(sizeof bits);
  return std::bit_cast<double>(bits);
}

std::string BytesOf(double number) { return ToLittleEndian(std::bit_cast<std::uint64_t>(number)); }

// Written so that a NaN fails.
bool IsPlausible(GameTotal total) {
  return total.timeOrEntries >= 0 && total.timeOrEntries <= kLargestTotal &&
         std::abs(total.wonLost) <= kLargestTotal;
}

}  // namespace

LifetimeTotals ReadLifetimeTotals(const Files& files) {
  LifetimeTotals totals;
  const std::string path = files.PlayerFilePath(kLifetimeTotalsFile);
  if (!files.FileExists(path)) return totals;
  const std::string bytes = files.ReadFile(path);
  if (bytes.size() != kTotalsSize) throw files.Damaged(path, "it has the wrong length");
  std::string_view rest = bytes;
  for (GameTotal& total : totals.games) {
    total = {.timeOrEntries = TakeDouble(rest), .wonLost = TakeDouble(rest)};
    if (!IsPlausible(total)) throw files.Damaged(path, "a total is out of range");
  }
  return totals;
}

void WriteLifetimeTotals(Files& files, const LifetimeTotals& totals) {
  std::string bytes;
  for (const GameTotal& total : totals.games) {
    bytes += BytesOf(total.timeOrEntries) + BytesOf(total.wonLost);
  }
  files.WriteFile(files.PlayerFilePath(kLifetimeTotalsFile), bytes);
}

void AddToLifetimeTotals(Files& files, GameCode game, double timeOrEntries, Money wonLost) {
  LifetimeTotals totals = ReadLifetimeTotals(files);
  totals[game].timeOrEntries += timeOrEntries;
  totals[game].wonLost += static_cast<double>(wonLost);
  WriteLifetimeTotals(files, totals);
}

LifetimeFlags ReadLifetimeFlags(const Files& files) {
  if (!HasPlayerFile(files, kLifetimeFlagsFile)) return {};
  LineReader lines(files, files.PlayerFilePath(kLifetimeFlagsFile));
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
