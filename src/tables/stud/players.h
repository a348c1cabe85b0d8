// The computer players of stud. Each list of rules is read from the top, and the first rule that
// applies decides.
#pragma once

#include "tables/engine/turn.h"
#include "tables/stud/showing.h"

namespace krav::stud {

// What a computer player makes of its own cards and of those that are showing.
struct StudSpot : Turn {
  StudSpot(const Turn& turn, const Showing& onShow);

  bool drawsToFlush() const { return made.flushCount == 4; }
  bool drawsToStraight() const { return made.straightCount == 4; }
  bool hasDraw() const { return drawsToFlush() || drawsToStraight(); }
  // Whether the latest card has raised the hand by a whole category.
  bool improved() const;
  bool holdsAceOrKing() const { return topRank >= kKing; }

  Seat otherSeat() const { return table.liveAfter(seat); }
  // Or, until there is a bet, of the seat that acts first.
  Rating bettorsBoard() const { return showing.board(table.closingSeat); }

  const Showing& showing;
  Rating made;
  HandValue value;
  int topRank;
  Seat openPairSeat;  // unless it has folded
};

Decision Decide(const Turn& turn, Showing& showing, Chance& chance);

Decision ThirdStreetDecision(const StudSpot& spot, Seat& completerSeat);
Decision FourthStreetDecision(const StudSpot& spot, Chance& chance);
Action FifthSixthStreetDecision(const StudSpot& spot);
Decision SeventhStreetDecision(const StudSpot& spot);

}  // namespace krav::stud
