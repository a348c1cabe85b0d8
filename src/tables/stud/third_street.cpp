// The computer players with their first three cards.
#include <algorithm>
#include <array>
#include <optional>

#include "tables/stud/players.h"

namespace krav::stud {
namespace {

using enum Action;

// Places after the bring-in.
constexpr int kLastEarlyPlace = 2;
constexpr int kFirstLatePlace = 4;
constexpr int kSecondLatePlace = 5;

// Adds to a StudSpot what the opening decisions ask for again and again: the doors on show and the
// three ranks in order. The bring-in seat must already be set in showing, since afterBringIn
// counts from it.
struct OpeningSpot : StudSpot {
  explicit OpeningSpot(const StudSpot& spot)
      : StudSpot(spot), doors(showing.FindBringIn(table)), doorRank(cards[kDoorCard].rank) {
    // Sorted on a copy, so cards keeps its order and the door card stays at its own index. A hand
    // of king, four, nine gives a lowRank of four and a midRank of nine.
    std::array ranks = {cards[0].rank, cards[1].rank, doorRank};
    std::ranges::sort(ranks);
    lowRank = ranks[0];
    midRank = ranks[1];
  }

  bool hasPair() const { return value > kPair; }
  // A pair that no door card could beat by being paired, or trips.
  bool hasTopPair() const { return value >= kPair + doors.highDoor; }
  // Unequal hole cards mean that one of them pairs the door card. Trips have equal hole cards and
  // so do not count.
  bool hasSplitPair() const { return hasPair() && cards[0].rank != cards[1].rank; }
  bool hasPairOrBigAce() const { return hasPair() || (topRank == kAce && midRank >= kQueen); }
  bool threeFlush() const { return made.flushCount == 3; }
  bool threeStraight() const { return made.straightCount == 3; }
  int spread() const { return topRank - lowRank; }
  bool showsHighDoor() const { return doorRank >= doors.highDoor; }

  // Counted clockwise from the bring-in, whose own place is 0.
  int afterBringIn(Seat other) const {
    // Adding seatCount keeps the difference from going negative. With 8 seats and the bring-in at
    // seat 6, seat 1 is (1 - 6 + 8) % 8 = 3 places on. Seats that have folded are counted too.
    return (other - showing.bringInSeat + table.seatCount) % table.seatCount;
  }

  Doors doors;
  int doorRank;
  int lowRank = 0;
  int midRank = 0;
};

// A hand is dead when too many of the cards that would help it have been seen at other doors.
bool CheckLiveCards(const StudSpot& spot) {
  // Each door is compared with all three of the player's cards, so a door that matches a pair
  // counts twice. With two nines and a king, a nine and a king at other doors make 2 + 1 = 3 and
  // the hand is dead, while two kings make 2 and it is still live.
  std::ptrdiff_t seen = 0;
  for (const Seat other : spot.table.seats()) {
    if (other == spot.seat) continue;
    seen += std::ranges::count(spot.cards, spot.showing.door(other).rank, &Card::rank);
  }
  return seen <= 2;
}

bool TriesToSteal(const OpeningSpot& spot) {
  if (spot.table.liveCount() > 3 || spot.table.actionsSinceRaise != 1) return false;
  return spot.hasPair() || spot.seat == spot.doors.highDoorSeat || spot.threeFlush() ||
         spot.threeStraight();
}

// The tests run from the most to the least urgent and the first that fits decides, so their order
// is part of the strategy. Only completions made through completeOnHighCards write completerSeat;
// the others leave it as it was.
Decision WhileTheBringInStands(const OpeningSpot& spot, Seat& completerSeat) {
  const Table& table = spot.table;
  const Decision complete = Decision::PutIn(table.stakeUnit);
  // When a full bet is already owed, as after a bring-in for the full amount, putting in one stake
  // unit would only match it, so the player has to raise instead.
  const Decision completeOrRaise = spot.toCall == table.stakeUnit ? Raise : complete;
  const bool hasDraw = spot.threeFlush() || spot.threeStraight();
  const bool deadHand = !CheckLiveCards(spot);
  const bool fewCallers = table.actionsSinceRaise < 3;
  const auto completeOnHighCards = [&] {
    completerSeat = spot.seat;
    return complete;
  };

  if (spot.isLooseRaiser() && spot.showsHighDoor()) return complete;
  if (TriesToSteal(spot)) return complete;
  // Draws and pairs of kings or better get past this test even when their cards are dead.
  if (!hasDraw && spot.value < kPair + kKing && deadHand) return Fold;
  if (spot.afterBringIn(spot.seat) <= kLastEarlyPlace && spot.showsHighDoor() &&
      spot.midRank > kTen && !deadHand) {
    return completeOnHighCards();
  }
  if (spot.hasTopPair() || spot.value > kPair + kTen) return completeOrRaise;
  if (fewCallers && spot.lowRank >= kTen) return completeOnHighCards();
  if (spot.isLooseCaller() && spot.hasPair()) return Call;
  if (spot.hasSplitPair() && spot.holdsAceOrKing()) return completeOrRaise;
  if (spot.hasPair() && spot.showsHighDoor()) return fewCallers ? complete : Fold;
  // Without a draw the ranks must lie close together: jack, ten, eight has a spread of 3 and
  // calls, while queen, ten, eight has a spread of 4 and folds.
  return CallElseFold(hasDraw || (spot.spread() < 4 && spot.topRank >= kTen));
}

// A raise from the last seats may be no more than an attempt on the antes.
std::optional<Action> DefendAgainstASteal(const OpeningSpot& spot) {
  const Table& table = spot.table;
  const int raiserPlace = spot.afterBringIn(table.lastRaiser);
  const bool pairWithAceOrKing = spot.hasPair() && spot.holdsAceOrKing();
  // The raiser sits one place behind this seat, so the raise came after this player had the chance
  // to act.
  if (spot.afterBringIn(spot.seat) == kFirstLatePlace && raiserPlace == kSecondLatePlace &&
      table.liveCount() == 3) {
    if (spot.raises() == 1 && (spot.value > kPair + 7 || pairWithAceOrKing)) return Raise;
    if (spot.hasPairOrBigAce()) return Call;
  }
  if (spot.seat == spot.showing.unraisedBringInSeat) {
    if (pairWithAceOrKing) return Call;
    const bool lateRaiser = raiserPlace == kFirstLatePlace || raiserPlace == kSecondLatePlace;
    if (lateRaiser && spot.hasOneRival() && spot.hasPairOrBigAce()) return Call;
  }
  // No defence applies, and FacingARaise goes on to its ordinary tests.
  return std::nullopt;
}

Action PlayDraw(const OpeningSpot& spot) {
  const int callers = spot.table.actionsSinceRaise;  // with the raiser
  // Three suited cards within five ranks can still make a straight as well. Nine, eight, six has a
  // spread of 3 and raises while there have been fewer than two raises; nine, eight, five has a
  // spread of 4 and only calls.
  if (spot.threeFlush() && spot.spread() < 5) {
    return RaiseElseCall(spot.spread() < 4 && spot.raises() < 2);
  }
  if (callers < 2 && spot.showsHighDoor()) return Raise;
  if (callers == 2 && spot.lowRank >= spot.doors.highDoor) return Raise;
  if (spot.raises() >= 2) return Fold;
  return CallElseFold(spot.isLooseCaller() || callers >= 2 || spot.topRank > kJack ||
                      spot.table[spot.seat].roundBet > 0);
}

Action PlayPair(const OpeningSpot& spot) {
  const Table& table = spot.table;
  const bool raisedOnce = spot.raises() < 2;
  if (spot.isLooseRaiser() && raisedOnce && spot.value > kPair + 8) return Raise;
  if (spot.isLooseCaller() && (spot.value > kPair + 7 || spot.raises() == 1)) return Call;
  if (spot.hasSplitPair() && spot.holdsAceOrKing() && raisedOnce) return Call;

  // Asks whether the raiser would be ahead by having paired the door card: nines are below a
  // raiser showing a king. Such a pair needs an ace or king in the hand to go on against several
  // rivals, unless this seat brought it in.
  const bool belowRaisersDoor = spot.value < kPair + spot.showing.door(table.closingSeat).rank;
  if (belowRaisersDoor && !spot.hasOneRival() && spot.seat != spot.doors.bringInSeat) {
    return CallElseFold(spot.holdsAceOrKing() && raisedOnce);
  }
  return CallElseFold(spot.hasTopPair() || spot.holdsAceOrKing() || spot.raisedLast());
}

// Strong and special hands are settled first, so PlayDraw and PlayPair only see what is left. A
// seat that completed on high cards calls at once, whatever it holds.
Action FacingARaise(const OpeningSpot& spot) {
  const int highDoor = spot.doors.highDoor;
  if (spot.seat == spot.showing.completerSeat) return Call;
  // Trips only call the first raise and raise from the second on, which hides their strength at
  // first.
  if (spot.value > kTrips) return RaiseElseCall(spot.raises() > 1);
  if (const std::optional<Action> defence = DefendAgainstASteal(spot)) return *defence;
  if (spot.hasTopPair() && spot.raises() < 2) return Raise;
  // Four, three, two in mixed suits is too low to be played as a draw and falls through to the
  // tests below.
  if (spot.threeFlush() || (spot.threeStraight() && spot.topRank > 4)) return PlayDraw(spot);
  if (spot.lowRank >= highDoor && !spot.hasPair()) {
    return spot.table.actionsSinceRaise > 3 ? Fold : RaiseElseCall(spot.raises() <= 1);
  }
  if (spot.spread() < 4 && spot.midRank > highDoor && spot.raises() < 2) return Call;
  return spot.hasPair() ? PlayPair(spot) : Fold;
}

}  // namespace

// The number of raises alone picks the strategy: with none so far the bring-in still stands, and
// completerSeat can be written only on that path.
Decision ThirdStreetDecision(const StudSpot& spot, Seat& completerSeat) {
  const OpeningSpot opening(spot);
  return spot.raises() == 0 ? WhileTheBringInStands(opening, completerSeat) : FacingARaise(opening);
}

}  // namespace krav::stud
