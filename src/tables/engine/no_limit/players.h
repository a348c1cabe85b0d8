// The computer players of the tournaments. Each list of rules is read from the top, and the first
// rule that applies decides.
#pragma once

#include "tables/engine/holdem_spot.h"

namespace krav::no_limit {

// A seat's turn, with the stack sizes and bet sizes that no-limit players think in.
template <typename Facts>
struct Measured : Facts {
  explicit Measured(const Turn& turn) : Facts(turn) {}

  Money stack() const { return this->table[this->seat].stack; }
  Money bigBlinds(int count) const { return count * this->table.stakeUnit; }
  bool stackAbovePots(int count) const { return stack() > count * this->table.pot; }
  bool stackAboveCalls(int count) const { return stack() > count * this->toCall; }
  bool holdsPairAbove(int rank) const { return this->hand.isPair() && this->hand.highRank > rank; }
  // `place` is 1 for the seat after the big blind.
  Seat behindBlinds(int place) const { return this->table.behindBlinds[place - 1]; }
  bool sitsEarly(Seat who) const { return who == behindBlinds(1) || who == behindBlinds(2); }

  Decision timesTheCall(int times) const { return Decision::PutIn(times * this->toCall); }
  Decision betBigBlinds(int count) const { return Decision::PutIn(bigBlinds(count)); }
  Decision betPot() const { return Decision::PutIn(this->table.pot); }
  // Rounded down to 25.
  Decision betHalfPot() const { return Decision::PutIn(this->table.pot / 50 * 25); }
  Decision allIn() const { return Decision::PutIn(stack()); }
};

struct PreflopFacts : Turn {
  explicit PreflopFacts(const Turn& turn)
      : Turn(turn), hand(ClassifyStartingHand(cards[0], cards[1])), out(table.outCount()) {}

  StartingHand hand;
  int out;  // seats that have folded or are empty
};

using PreflopSpot = Measured<PreflopFacts>;
using Spot = Measured<HoldemSpot>;

// Where the players of the championship and those of the satellite differ.
struct Habits {
  // Heads-up, when nobody has raised. None leaves the hand to the rules of the seat.
  std::optional<Decision> (*openHeadsUp)(const PreflopSpot&, Chance&);
  // Heads-up, with a pair in the big blind that has only been called.
  Decision (*betPairOnOption)(const PreflopSpot&, Chance&);
  // Heads-up, facing a raise: the pairs that may go all in, and the stack that plays back at the
  // smallest of raises with any cards.
  int allInWithPairsAbove;
  int playsBackAboveBigBlinds;

  bool buttonCallsSuitedKings = false;
  bool middleSeatsRaiseHighPairs = false;

  // The stack that it takes, on the turn and the river, to bet and to raise on little or nothing.
  int betsLightAbovePots;
  int raisesLightAboveCalls;
};

ComputerPlayers PlayersWith(const Habits& habits);

Decision DecidePreflop(const PreflopSpot& spot, const Habits& habits, Chance& chance);
Decision BigBlindOption(const PreflopSpot& spot, const Habits& habits, Chance& chance);
Decision DecideFlop(const Spot& spot, Chance& chance);
Decision DecideTurnOrRiver(const Spot& spot, const Habits& habits, Chance& chance);

// A pair or better, on a board without one, at a good price.
bool IsPricedIn(const Spot& spot);

}  // namespace krav::no_limit
