// The dealer's tip.
#pragma once

#include <optional>
#include <string_view>

#include "services/chain_state.h"

namespace krav {

// The dealer gets a dollar from whoever wins a pot above some size.
struct TipCustom {
  static constexpr Money kAmount = 1;

  Money potAbove = 0;
  int ticks = 8;  // for which the chip lies there
  std::string_view thanks = "Thank you";
};

// What the one winner of the last of the pot gives the dealer, with or without a showdown. A split
// pot pays none.
constexpr Money TipOn(const std::optional<TipCustom>& custom, Money pot) {
  return custom && pot > custom->potAbove ? TipCustom::kAmount : 0;
}

}  // namespace krav
