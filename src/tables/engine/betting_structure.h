// How much may be bet at a table.
#pragma once

#include <optional>

#include "tables/engine/turn.h"

namespace krav {

class TableView;

class BettingStructure {
 public:
  virtual ~BettingStructure() = default;

  // The street's bet, or the least that may be bet.
  virtual Money betSize(const Table& table) const = 0;
  // Whether the human is offered a raise, given the chips for one.
  virtual bool allowsRaise(const Turn& turn) const {
    return !facesShortRaise(turn.table, turn.seat, turn.toCall);
  }
  // Whether the dealer must now cap the round.
  virtual bool reachedCap(const Table& /*table*/) const { return false; }

  // A short all-in is no bargain for those behind it: they call a full bet, unless they are the
  // small blind or the only opponent after the first round. Who has had its say only makes up what
  // it lacks, so that nobody is left short of a bet that closes the round. A big blind has not had
  // its say.
  Money AmountToCall(const Table& table, Seat seat) const;
  // What a seat may put in when it wants to put in `putIn`. More than its stack means all in. A
  // raise that is refused may cap the round.
  virtual Money LimitBet(Table& table, Seat seat, Money putIn, Money toCall) const = 0;
  // What the human bets, or raises by. None takes the choice back.
  virtual std::optional<Money> AskBetSize(TableView& /*view*/, const Turn& turn) const {
    return betSize(turn.table);
  }

 protected:
  // The least that a seat which has yet to have its say must call, once anybody has bet.
  virtual Money leastToCall(const Table& table, Seat seat) const;
  // Whether a raise of this size lets those who have had their say raise again.
  virtual bool reopensBetting(const Table& table, Money raise) const = 0;
  // Whether an all-in for less than a full raise leaves the seat no more than a call: once it has
  // had its say.
  virtual bool isBoundByShortRaise(const Table& table, Seat seat) const {
    return table[seat].hadItsSay;
  }

  // An all-in for less than a full raise does not reopen the betting. A seat bound by it may only
  // call it, and by trying to raise it caps the round.
  bool facesShortRaise(const Table& table, Seat seat, Money toCall) const {
    return toCall > 0 && isBoundByShortRaise(table, seat) && !reopensBetting(table, toCall);
  }
  bool RefuseShortRaise(Table& table, Seat seat, Money toCall) const;

  // However strong their hands, the computer players give up raising in the end.
  static bool tiredOfRaising(const Table& table, Seat seat) {
    constexpr int kTiringRaises = 6;
    return seat != table.humanSeat && table.raiseCount > kTiringRaises;
  }
};

// One unit in the first two rounds and two units after that.
class LimitBetting : public BettingStructure {
 public:
  Money betSize(const Table& table) const override;
  bool allowsRaise(const Turn& turn) const override {
    return turn.table.raiseCount < kCapped && BettingStructure::allowsRaise(turn);
  }
  bool reachedCap(const Table& table) const override;
  Money LimitBet(Table& table, Seat seat, Money putIn, Money toCall) const override;

 protected:
  virtual int raisesToCap(const Table& /*table*/) const { return 4; }
  // Half a bet.
  bool reopensBetting(const Table& table, Money raise) const override {
    return 2 * raise >= betSize(table);
  }
};

}  // namespace krav
