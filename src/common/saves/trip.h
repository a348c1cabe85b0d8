// The files that carry the selected player's trip from one run to the next.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "services/files.h"

namespace krav {

// What a player brings who has no saved bankroll.
constexpr std::int32_t kStartingCash = 5'000;

constexpr int kShopBooks = 7;

// A trip is in progress for as long as this file exists.
struct AdventureState {
  int roomNumber = 0;  // 0 before check-in
  bool ticketSold = false;
  bool magazineFound = false;
  // Omnibook, Poker Essays, Winning Poker, Seven Card Stud, Hold'em Poker, Gambling Theory and
  // Omaha Holdem Poker.
  std::array<bool, kShopBooks> bookFlags{};

  friend bool operator==(const AdventureState&, const AdventureState&) = default;
};

// That of a new trip when the file is absent.
AdventureState ReadAdventureState(const Files& files);
void WriteAdventureState(Files& files, const AdventureState& adventure);

// 0 when the file is absent.
double ReadTripHours(const Files& files, int player);
void WriteTripHours(Files& files, int player, double tripHours);

// None when the file is absent. During a trip it is damage if the file is missing.
std::optional<std::int32_t> ReadSavedBankroll(const Files& files, int player);
// Beyond 32 bits, the bankroll stops at their limits.
void WriteSavedBankroll(Files& files, int player, Money bankroll);

// The same, of the selected player.
inline double ReadTripHours(const Files& files) {
  return ReadTripHours(files, files.selectedPlayer());
}
inline void WriteTripHours(Files& files, double tripHours) {
  WriteTripHours(files, files.selectedPlayer(), tripHours);
}
inline std::optional<std::int32_t> ReadSavedBankroll(const Files& files) {
  return ReadSavedBankroll(files, files.selectedPlayer());
}
inline void WriteSavedBankroll(Files& files, Money bankroll) {
  WriteSavedBankroll(files, files.selectedPlayer(), bankroll);
}

// Deletes the trip, its clock and any unfinished tournament in one step. The bankroll stays.
void EndTrip(Files& files);
// The bankroll goes too, so that the next trip starts as the first one did.
void EndTripPenniless(Files& files);

}  // namespace krav
