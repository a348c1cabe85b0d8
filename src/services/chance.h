// The game's random numbers. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

#include "platform/geometry.h"

namespace krav {

class Chance {
 public:
  explicit Chance(std::uint64_t seed = 0) : generator_(seed) {}
  virtual ~Chance() = default;

  // At least 0 and below 1. Every other draw is made from it, so a test can load the dice.
  virtual double Random() { return static_cast<double>(generator_() >> 11) * 0x1p-53; }

  // 0 to count - 1.
  int Below(int count) { return static_cast<int>(Random() * count); }
  // low to high, both included.
  int RandomInt(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int count) { return Below(count) == 0; }
  Point PointIn(Rect area) {
    return {RandomInt(area.left, area.right), RandomInt(area.top, area.bottom)};
  }
  const auto& Pick(const auto& choices) {
    return choices[Below(static_cast<int>(std::size(choices)))];
  }

  // Stirs a reading of the clock into the generator. It never replaces the state, so draws made in
  // the same instant stay independent.
  void Reseed(std::uint64_t clock) { generator_.seed(generator_() ^ clock); }

 private:
  std::mt19937_64 generator_;
};

}  // namespace krav
