/*
 * Puts a hand value into the dealer's words, by its category and then by one or two ranks.
 */
#include "common/poker/hand_value.h"

#include "common/poker/card.h"

namespace krav {
namespace {

// RankLetter gives "T" for a ten, which the dealer calls "10".
std::string RankName(int rank) { return rank == kTen ? "10" : std::string(1, RankLetter(rank)); }
std::string Plural(int rank) { return RankName(rank) + "'s"; }

}  // namespace

std::string HandName(HandValue value) {
  // These three are compared before the categories are looked at, or a wheel, 405, would be called
  // "5 High straight". Straights carry no kickers, so a whole number matches them exactly.
  if (value == kRoyalFlush) return "Royal Flush";
  if (value == kSteelWheel) return "5 High St. Flush";
  if (value == kWheel) return "Wheel";

  const int rank = value.mainRank();
  switch (value.category()) {
    case kPair:
      return "Pair " + Plural(rank);
    case kTwoPair:
      return Plural(rank) + " and " + Plural(value.secondRank());
    case kTrips:
      return "Trip " + Plural(rank);
    case kStraight:
      return RankName(rank) + " High straight";
    case kFlush:
      return RankName(rank) + " High flush";
    case kFullHouse:
      return Plural(rank) + " full of " + Plural(value.secondRank());
    case kQuads:
      return " Four " + Plural(rank);
    case kStraightFlush:
      return RankName(rank) + " High St. Flush ";
    default:
      return RankName(rank) + " High";
  }
}

}  // namespace krav
