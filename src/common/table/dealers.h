// The three dealers, who relieve one another in turn.
#pragma once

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

}  // namespace krav
