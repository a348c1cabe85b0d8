// Two hole cards, as the computer players classify them.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/poker/card.h"

namespace krav {

constexpr int kWorstGroup = 9;

struct StartingHand {
  using Codes = std::initializer_list<std::string_view>;

  // The ranks' letters, the higher first. Under an ace or a king, "x" is any card below a nine.
  std::string code;
  int group = kWorstGroup;  // 1 is the best
  int highRank = 0;
  int lowRank = 0;
  bool isSuited = false;

  bool isPair() const { return highRank == lowRank; }
  bool isConnected() const { return highRank == lowRank + 1; }

  bool is(Codes codes) const;
  bool suited(Codes codes) const { return isSuited && is(codes); }
  bool offsuit(Codes codes) const { return !isSuited && is(codes); }
};

StartingHand ClassifyStartingHand(Card first, Card second);

}  // namespace krav
