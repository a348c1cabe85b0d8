// All that anybody at a poker table can see: the chips, the board and the betting so far. The
// players' own cards are kept elsewhere.
#pragma once

#include <span>

#include "common/poker/card.h"
#include "common/table/seats.h"
#include "services/chain_state.h"

namespace krav {

enum class Street {
  Posting,  // of antes and blinds
  Preflop,
  Flop,
  Turn,
  River,
  // At stud.
  Third = Preflop,
  Fourth,
  Fifth,
  Sixth,
  Seventh,
};

// The raise count of a round in which nobody may raise any more.
constexpr int kCapped = 9;
constexpr int kHandsPerDealer = 20;

// Positions at a full table of nine, counted from the button.
constexpr int kSmallBlind = 1;
constexpr int kBigBlind = 2;
constexpr int kButton = 9;

struct SeatState {
  Money stack = 0;
  Money roundBet = 0;
  Money potCap = 0;  // the most that the seat can win, as of the last round's end
  // In this round, by a bet, call or raise of its own choice: a blind, an ante or a bring-in is
  // none. Who has only checked is asked for a full bet against a short one, as anybody yet to act.
  bool hadItsSay = false;
  bool out = false;  // folded, beaten or empty
  bool cardsShown = false;

  bool canAct() const { return !out && stack > 0; }
  bool allIn() const { return !out && stack == 0; }
};

// What is forgotten between hands.
struct HandState {
  Street street = Street::Posting;
  Cards board;
  Money pot = 0;  // with the bets of the current round
  Money potAtRoundStart = 0;
  Seat smallBlindSeat = kNoSeat;
  Seat bigBlindSeat = kNoSeat;
  // In a tournament, where seats fall empty: whether only two had chips at the start of the hand,
  // and the six players behind the big blind. At a short table the count comes round again.
  bool headsUp = false;
  std::array<Seat, 6> behindBlinds{};

  // The last to bet or raise, or else the first to act: whose bet the others face. The round ends
  // when the turn comes back to it, unless somebody has since put in more.
  Seat closingSeat = kNoSeat;
  Seat previousCloser = kNoSeat;
  Seat lastRaiser = kNoSeat;  // in any round. An opening bet is no raise.
  Seat preflopRaiser = kNoSeat;
  // A round has ended with no more than one seat able to bet.
  bool bettingOver = false;

  // In the current round.
  int raiseCount = 0;
  int actionsSinceRaise = 0;  // those that put chips in, with the raise itself
  Money largestRaise = 0;     // or bet
};

struct Table : HandState {
  int seatCount = kMaxSeats;
  Seat humanSeat = kHumanSeat;
  Money stakeUnit = 0;  // the small bet, or the big blind
  PerSeat<SeatState> states{};
  Seat buttonSeat = kNoSeat;
  int handsPlayed = 0;

  // What the computer players know of one another and of the human.
  Seat looseCallerSeat = kNoSeat;
  Seat looseRaiserSeat = kNoSeat;
  int raisesAll = 0;
  int raisesHuman = 0;
  bool humanIsLoose = false;

  SeatState& operator[](Seat seat) { return states[seat]; }
  const SeatState& operator[](Seat seat) const { return states[seat]; }
  std::span<const Seat> seats() const { return std::span(kAllSeats).first(seatCount); }

  Seat after(Seat seat) const { return seat % seatCount + 1; }
  // The next seat that is in the hand. With two left, that is the other one.
  Seat liveAfter(Seat seat) const;
  // Counted clockwise from the button, whose own position is the last.
  int positionOf(Seat seat) const { return (seat - buttonSeat + seatCount - 1) % seatCount + 1; }
  Seat seatAtPosition(int position) const { return (buttonSeat + position - 1) % seatCount + 1; }
  // After the flop.
  Seat firstToAct() const;
  Seat lastToAct() const;

  int outCount() const;
  int liveCount() const { return seatCount - outCount(); }
  // Of the seats that are in the hand and have chips.
  int ableCount() const;
  // The only seat left in the hand, or kNoSeat.
  Seat soleSeat() const { return liveCount() == 1 ? liveAfter(seatCount) : kNoSeat; }
  // Of the round.
  Money highestBet() const;
  // What a seat lacks of the round's highest bet.
  Money owed(Seat seat) const { return highestBet() - states[seat].roundBet; }

  // True of the very first hand too.
  bool dealersFirstHand() const { return handsPlayed % kHandsPerDealer == 0; }
  bool newDealerIsDue() const { return handsPlayed > 0 && dealersFirstHand(); }
  // Whether the human has made well over a fair share of the raises among so many players.
  bool humanRaisesOften(int players) const;

  // Every seat is in again, with the chips it has.
  void ClearHand();
  void PutIn(Seat seat, Money amount);
  // A bet, call or raise of the seat's own choosing, of `amount` against `toCall`.
  void Bet(Seat seat, Money amount, Money toCall);
  void Muck(Seat seat);
  void TakeFromPot(Money amount);
  void PayFromPot(Seat seat, Money amount);

 private:
  void NoteBet(Seat seat, Money size);
  void NoteRaise(Seat seat, Money size);
};

}  // namespace krav
