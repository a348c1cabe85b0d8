// Cards written out for a test: CardsOf("AS TD 2C").
#pragma once

#include "common/poker/card.h"

namespace krav {

inline Cards CardsOf(std::string_view codes) {
  Cards cards;
  for (std::size_t at = 0; at < codes.size(); at += 3) {
    cards.push_back(Card::FromCode(codes.substr(at, 2)).value());
  }
  return cards;
}

}  // namespace krav
