// The one scale on which all hands are compared, and in which the computer players think.
#pragma once

#include <compare>
#include <cstdint>
#include <span>
#include <string>

#include "common/poker/card.h"

namespace krav {

// Where each category of hand begins. `value > kTrips` reads "three of a kind or better", and
// `kPair + kQueen` is a pair of queens without kickers.
constexpr int kHighCard = 0;
constexpr int kPair = 100;
constexpr int kTwoPair = 200;
constexpr int kTrips = 300;
constexpr int kStraight = 400;
constexpr int kFlush = 500;
constexpr int kFullHouse = 600;
constexpr int kQuads = 700;
constexpr int kStraightFlush = 800;
// The best hand there is, and the straights in which the ace is low.
constexpr int kRoyalFlush = kStraightFlush + kAce;
constexpr int kWheel = kStraight + 5;
constexpr int kSteelWheel = kStraightFlush + 5;
// From one category to the next.
constexpr int kCategory = 100;

// The category plus the main rank, with the lesser ranks as successive hundredths: queens and
// threes with a seven are 212.0307. It is kept exactly, so equal hands always compare equal.
class HandValue {
 public:
  constexpr HandValue(int whole = 0) : units_(whole * kUnitsInOne) {}
  // `ranks` are up to five, the most telling first.
  constexpr HandValue(int category, std::span<const int> ranks) : HandValue(category) {
    std::int64_t weight = kUnitsInOne;
    for (const int rank : ranks) {
      units_ += rank * weight;
      weight /= 100;
    }
  }

  constexpr int whole() const { return static_cast<int>(units_ / kUnitsInOne); }
  constexpr int category() const { return whole() - mainRank(); }
  constexpr int mainRank() const { return whole() % kCategory; }
  constexpr int secondRank() const { return static_cast<int>(units_ / (kUnitsInOne / 100) % 100); }
  constexpr double number() const { return static_cast<double>(units_) / kUnitsInOne; }

  friend constexpr auto operator<=>(HandValue, HandValue) = default;
  friend constexpr HandValue operator+(HandValue value, int whole) {
    value.units_ += whole * kUnitsInOne;
    return value;
  }
  friend constexpr HandValue operator-(HandValue value, int whole) { return value + -whole; }

 private:
  static constexpr std::int64_t kUnitsInOne = 100'000'000;

  std::int64_t units_;
};

// What the dealer calls a hand of five cards.
std::string HandName(HandValue value);

}  // namespace krav
