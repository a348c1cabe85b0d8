// The cards that lie face up at a stud table, and what everybody can tell from them.
#pragma once

#include "common/poker/hand_eval.h"
#include "tables/engine/table.h"

namespace krav::stud {

// A seat's cards are two down, the door card and three more up, and the last one down.
constexpr int kDoorCard = 2;
constexpr int kLastCard = 6;
constexpr bool IsDealtUp(int place) { return place >= kDoorCard && place < kLastCard; }

// Stud players count more draws than hold'em players do: A-K-Q, and three of a suit among four.
Rating EvaluateStudHand(const Cards& cards);

// Of the seats that are still in the hand.
struct Doors {
  Seat bringInSeat = kNoSeat;  // the lowest, by rank and then by suit
  Seat highDoorSeat = kNoSeat;
  int highDoor = 0;
};

// Lasts for one hand.
struct Showing {
  Card door(Seat seat) const { return upCards[seat].front(); }
  Rating board(Seat seat) const { return EvaluateStudHand(upCards[seat]); }
  Doors FindBringIn(const Table& table) const;
  // The first of the seats in the hand that show the best cards.
  Seat HighBoard(const Table& table) const;

  // Whether the seat's latest card has made it its first open pair, which is noted if so.
  bool CheckOpenPair(Seat seat);
  void ForgetOpenPairSeat();

  PerSeat<Cards> upCards{};  // those of the folded seats too
  Seat bringInSeat = kNoSeat;
  // The same seat, unless third street ended with a raise: it may hold anything at all.
  Seat unraisedBringInSeat = kNoSeat;
  // A computer player who has completed on high cards alone, and means to stay.
  Seat completerSeat = kNoSeat;

  bool openPairFlag = false;  // on any street so far
  // The seat that this street has given the most frightening pair.
  Seat openPairSeat = kNoSeat;
  int openPairRank = 0;
  HandValue highBoardValue;  // as the round began
};

}  // namespace krav::stud
