// Rating cards: what they make, and what they draw to.
#pragma once

#include <span>
#include <string_view>

#include "common/poker/card.h"
#include "common/poker/hand_value.h"

namespace krav {

// Five cards chosen from more, as the digits of their places: "01346".
using Pick = std::string_view;

struct Rating {
  HandValue value;
  // How many cards share a suit and how many run in sequence, or 0 when too few do to matter:
  // among five cards or more, 4 is a draw; among fewer, all of them must.
  int flushCount = 0;
  int straightCount = 0;
  Pick pick;  // empty unless there were more than five cards

  bool uses(int place) const { return pick.find(static_cast<char>('0' + place)) != Pick::npos; }
};

Rating RankFiveCardHand(std::span<const Card> cards);

// The first of the best picks, with the longest draws of any of them.
Rating PickBest(std::span<const Card> cards, std::span<const Pick> picks);

// Two to seven cards. Fewer than five make neither a straight nor a flush.
Rating EvaluateKnownCards(std::span<const Card> cards);

}  // namespace krav
