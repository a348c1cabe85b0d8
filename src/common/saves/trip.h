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
double ReadTripHours(const Files& files);
void WriteTripHours(Files& files, double tripHours);

std::optional<std::int32_t> ReadSavedBankroll(const Files& files);
void WriteSavedBankroll(Files& files, std::int32_t bankroll);

// Deletes the trip, its clock and any unfinished tournament in one step. The bankroll stays.
void EndTrip(Files& files);
// The bankroll goes too, so that the next trip starts as the first one did.
void EndTripPenniless(Files& files);

}  // namespace krav
