/*
 * Reads what the face-up cards tell: who brings it in, who shows the best board, and who has just
 * paired. Hands and boards go through the same evaluation, so their values can be compared.
 */
#include "tables/stud/showing.h"

#include <algorithm>

namespace krav::stud {
namespace {

// A permutation must match in length too, so this holds for exactly three cards.
bool IsAceKingQueen(const Cards& cards) {
  constexpr int kRanks[] = {kAce, kKing, kQueen};
  return std::ranges::is_permutation(cards, kRanks, {}, &Card::rank);
}

bool ThreeShareASuit(const Cards& cards) {
  return std::ranges::any_of(
      cards, [&](Card card) { return std::ranges::count(cards, card.suit, &Card::suit) == 3; });
}

}  // namespace

// The two extra draws change only the counts, not the value of the hand.
Rating EvaluateStudHand(const Cards& cards) {
  Rating rating = EvaluateKnownCards(cards);
  if (IsAceKingQueen(cards)) rating.straightCount = 3;
  if (cards.size() == 4 && ThreeShareASuit(cards)) rating.flushCount = 3;
  return rating;
}

// One pass finds both doors. The comparisons are strict, so of equal high doors the first seat
// keeps the title.
Doors Showing::FindBringIn(const Table& table) const {
  Doors doors;
  for (const Seat seat : table.seats()) {
    if (table[seat].out) continue;
    if (doors.bringInSeat == kNoSeat ||
        HighCardValue(door(seat)) < HighCardValue(door(doors.bringInSeat))) {
      doors.bringInSeat = seat;
    }
    if (door(seat).rank > doors.highDoor) {
      doors.highDoor = door(seat).rank;
      doors.highDoorSeat = seat;
    }
  }
  return doors;
}

Seat Showing::HighBoard(const Table& table) const {
  // A folded seat counts as an empty hand value, so its cards are not rated.
  return std::ranges::max(table.seats(), {}, [&](Seat seat) {
    return table[seat].out ? HandValue() : board(seat).value;
  });
}

// Call it once the new card is in upCards, as the board without its last card serves as the state
// before.
bool Showing::CheckOpenPair(Seat seat) {
  const Cards& cards = upCards[seat];
  const HandValue before = EvaluateStudHand({cards.begin(), cards.end() - 1}).value;
  const HandValue value = board(seat).value;
  if (before > kPair || value < kPair || value > kTrips) return false;

  openPairFlag = true;
  // A pair above the door card is taken for luck, and any other for a sign of more underneath.
  const int doorRank = door(seat).rank;
  // With a nine as the door card, a pair of nines or lower names the seat, while a pair of jacks
  // sets just the flag. A later seat with an equal door takes over.
  if (seat != unraisedBringInSeat && value.whole() <= kPair + doorRank &&
      doorRank >= openPairRank) {
    openPairSeat = seat;
    openPairRank = doorRank;
  }
  return true;
}

// The flag stays set, as it covers the whole hand; rank 0 lets any door card qualify again.
void Showing::ForgetOpenPairSeat() {
  openPairSeat = kNoSeat;
  openPairRank = 0;
}

}  // namespace krav::stud
