// The three dealers, who relieve one another in turn.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace krav {

constexpr std::array<std::string_view, 3> kDealers = {"George", "Charles", "Sally"};

// Anybody else is relieved by the first.
inline std::string NextDealer(std::string_view dealerName) {
  for (std::size_t turn = 1; turn < kDealers.size(); ++turn) {
    if (kDealers[turn - 1] == dealerName) return std::string(kDealers[turn]);
  }
  return std::string(kDealers.front());
}

// For a name from a file. A stranger is taken for the last of them, whom the first relieves.
inline std::string KnownDealer(std::string_view name) {
  return std::string(std::ranges::count(kDealers, name) > 0 ? name : kDealers.back());
}

}  // namespace krav
