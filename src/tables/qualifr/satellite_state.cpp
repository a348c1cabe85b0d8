/*
 * Creates a satellite, moves it up through the blind levels, and carries it to and from a file of
 * plain lines. The file has no labels, so reader and writer must agree on the order of the fields.
 * Reading checks each number against its range, and the big blind against the list of levels as
 * well.
 */
#include "tables/qualifr/satellite_state.h"

#include <algorithm>

#include "common/saves/line_file.h"
#include "common/saves/player_files.h"
#include "common/table/dealers.h"

namespace krav::qualifr {
namespace {

// Must stay in ascending order: raising the level searches it, and reading takes its ends as the
// range.
constexpr std::array<Money, 6> kBigBlinds = {50, 100, 200, 400, 600, 1'000};
constexpr int kHandsPerLevel = 10;

bool IsBigBlind(Money amount) { return std::ranges::count(kBigBlinds, amount) > 0; }

}  // namespace

SatelliteState CreateSatelliteState(int stakeUnit, Chance& chance) {
  SatelliteState satellite = {.dealerName = std::string(chance.Pick(kDealers)),
                              .buttonSeat = kMaxSeats,
                              .bigBlind = IsBigBlind(stakeUnit) ? stakeUnit : kBigBlinds.front()};
  satellite.stacks.fill(kStartingChips);
  return satellite;
}

// Works on its own copy, so the caller's satellite stays at the old level until the caller adopts
// the result.
std::optional<SatelliteState> RaiseBlindLevel(SatelliteState satellite) {
  const int playersOut = kMaxSeats - satellite.playersAtTable();
  // With two players out, a level lasts 12 hands instead of 10.
  if (satellite.handsAtLevel < kHandsPerLevel + playersOut || satellite.handsPlayed == 0 ||
      satellite.bigBlind == kBigBlinds.back()) {
    return std::nullopt;
  }
  // Finds the first blind above the present one, as 200 after 100. The last blind has been turned
  // away above, so there is one to find.
  satellite.bigBlind = *std::ranges::upper_bound(kBigBlinds, satellite.bigBlind);
  satellite.handsAtLevel = 0;
  return satellite;
}

std::optional<SatelliteState> ReadSatelliteState(const Files& files) {
  if (!HasPlayerFile(files, kSatelliteStateFile)) return std::nullopt;
  LineReader lines(files, files.PlayerFilePath(kSatelliteStateFile));
  // Braced initializers are evaluated from first to last, so these calls read the lines in file
  // order. Moving a field means moving it in WriteSatelliteState too.
  SatelliteState satellite = {
      .handsPlayed = lines.Whole(0, kLargestCount),
      .handsAtLevel = lines.Whole(0, kLargestCount),
      .dealerName = KnownDealer(lines.Text()),
      .buttonSeat = lines.Whole(1, kMaxSeats),
      .deadSmallBlind = lines.Flag(),
      .lastSmallBlindSeat = lines.Whole(kNoSeat, kMaxSeats),
      .lastBigBlindSeat = lines.Whole(kNoSeat, kMaxSeats),
      .bigBlind = lines.Whole(kBigBlinds.front(), kBigBlinds.back()),
  };
  // The range alone would let through an amount between two levels, such as 75, which no level
  // matches.
  if (!IsBigBlind(satellite.bigBlind)) throw lines.Damaged("is not one of the big blinds");
  for (const Seat seat : kAllSeats) {
    // The human cannot have lost before the first hand.
    const Money least = seat == kHumanSeat && satellite.handsPlayed == 0 ? 1 : 0;
    satellite.stacks[seat] = lines.Whole(least, kLargestStack);
  }
  lines.ExpectEnd();
  return satellite;
}

// The stacks come last, one line for each seat, where the reader expects them just before the end.
void WriteSatelliteState(Files& files, const SatelliteState& satellite) {
  LineWriter lines;
  lines.Whole(satellite.handsPlayed).Whole(satellite.handsAtLevel).Text(satellite.dealerName);
  lines.Whole(satellite.buttonSeat).Flag(satellite.deadSmallBlind);
  lines.Whole(satellite.lastSmallBlindSeat).Whole(satellite.lastBigBlindSeat);
  lines.Whole(satellite.bigBlind);
  for (const Money stack : satellite.stacks) lines.Whole(stack);
  lines.Keep(files, files.PlayerFilePath(kSatelliteStateFile));
}

}  // namespace krav::qualifr
