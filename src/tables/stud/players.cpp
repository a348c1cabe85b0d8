/*
 * Turns a turn and the face-up cards into a StudSpot, rates the hand once, and passes the spot to
 * the rules for its street. Fifth and sixth street share one set.
 */
#include "tables/stud/players.h"

#include <algorithm>

namespace krav::stud {

// Members are initialized in the order in which the struct declares them, and made must come
// before value, which is taken from it.
StudSpot::StudSpot(const Turn& turn, const Showing& onShow)
    : Turn(turn),
      showing(onShow),
      made(EvaluateStudHand(cards)),
      value(made.value),
      topRank(std::ranges::max(cards, {}, &Card::rank).rank),
      openPairSeat(showing.openPairSeat) {
  // Clears only the spot's own copy; Showing keeps the seat.
  if (openPairSeat != kNoSeat && table[openPairSeat].out) openPairSeat = kNoSeat;
}

bool StudSpot::improved() const {
  // A bring-in that nobody raised has had no reason to look at its cards before.
  if (table.street == Street::Fourth && seat == showing.unraisedBringInSeat) return value > kPair;
  // Rates the hand again without its newest card, which is the last in the list.
  const int lastStreetClass = EvaluateStudHand({cards.begin(), cards.end() - 1}).value.whole();
  return value >= lastStreetClass + kCategory;
}

Decision Decide(const Turn& turn, Showing& showing, Chance& chance) {
  const StudSpot spot(turn, showing);
  switch (turn.table.street) {
    case Street::Third:
      // The seat is passed by reference so that third street can note a completer, whom fourth
      // street then lets call.
      return ThirdStreetDecision(spot, showing.completerSeat);
    case Street::Fourth:
      return FourthStreetDecision(spot, chance);
    case Street::Seventh:
      return SeventhStreetDecision(spot);
    default:
      return FifthSixthStreetDecision(spot);
  }
}

}  // namespace krav::stud
