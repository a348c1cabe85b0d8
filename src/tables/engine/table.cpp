/*
 * Answers who is next, who is still in and who owes what, and moves chips between stacks and pot.
 * Bet is the way in for voluntary actions: it moves the chips through PutIn and then notes a bet
 * or raise, while PutIn alone leaves the closing seat and the raise counts as they are.
 */
#include "tables/engine/table.h"

#include <algorithm>

namespace krav {

// Comes back to the seat itself if all others are out.
Seat Table::liveAfter(Seat seat) const {
  Seat next = after(seat);
  while (states[next].out && next != seat) next = after(next);
  return next;
}

// Between two players the button has the small blind, and still acts last.
Seat Table::firstToAct() const {
  return headsUp || states[smallBlindSeat].out ? liveAfter(smallBlindSeat) : smallBlindSeat;
}

Seat Table::lastToAct() const {
  int position = seatCount;
  while (position > 1 && states[seatAtPosition(position)].out) --position;
  return seatAtPosition(position);
}

int Table::outCount() const {
  return static_cast<int>(
      std::ranges::count(std::span(states).first(seatCount), true, &SeatState::out));
}

int Table::ableCount() const {
  return static_cast<int>(std::ranges::count_if(states, &SeatState::canAct));
}

Money Table::highestBet() const {
  return std::ranges::max(states, {}, &SeatState::roundBet).roundBet;
}

bool Table::humanRaisesOften(int players) const {
  // With nine players and 36 raises, a fair share is 4 and the bar is 5, so the human needs 6.
  return handsPlayed > 5 && raisesHuman * players > raisesAll * 1.25;
}

void Table::ClearHand() {
  // Resets only the HandState part. Buttons, raise totals and hands played live in Table and carry
  // over.
  static_cast<HandState&>(*this) = {};
  for (SeatState& state : states) state = {.stack = state.stack};
}

void Table::PutIn(Seat seat, Money amount) {
  states[seat].stack -= amount;
  states[seat].roundBet += amount;
  pot += amount;
  ++actionsSinceRaise;
}

void Table::Bet(Seat seat, Money amount, Money toCall) {
  PutIn(seat, amount);
  if (toCall == 0) {
    NoteBet(seat, amount);
  } else if (amount > toCall) {
    // Putting in 100 against 40 is a raise of 60. A call, even a short one, moves chips but notes
    // nothing.
    NoteRaise(seat, amount - toCall);
  }
}

// `size` is what went in on top of any call.
void Table::NoteBet(Seat seat, Money size) {
  closingSeat = seat;
  largestRaise = std::max(largestRaise, size);
}

void Table::NoteRaise(Seat seat, Money size) {
  NoteBet(seat, size);
  lastRaiser = seat;
  if (street == Street::Preflop) preflopRaiser = seat;
  // Overwrites the count from PutIn, so the raise itself is the first action.
  actionsSinceRaise = 1;
  ++raiseCount;
  ++raisesAll;
  if (seat == humanSeat) ++raisesHuman;
}

void Table::Muck(Seat seat) {
  states[seat].out = true;
  states[seat].potCap = 0;
}

void Table::TakeFromPot(Money amount) {
  pot -= amount;
  // No seat may win more than is left, and TopTier relies on that to find the next tier.
  for (SeatState& state : states) state.potCap = std::min(state.potCap, pot);
}

void Table::PayFromPot(Seat seat, Money amount) {
  TakeFromPot(amount);
  states[seat].stack += amount;
}

}  // namespace krav
