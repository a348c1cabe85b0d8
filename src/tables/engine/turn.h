// A seat's turn to act, and what it decides.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "services/chance.h"
#include "tables/engine/table.h"

namespace krav {

// All that a player has to go by.
struct Turn {
  bool actsLast() const { return seat == table.lastToAct(); }
  bool onTurn() const { return table.street == Street::Turn; }
  bool hasOneRival() const { return table.liveCount() == 2; }
  // In this round.
  int raises() const { return table.raiseCount; }
  bool raisedLast() const { return seat == table.lastRaiser; }
  bool nobodyElseRaisedLast() const { return table.lastRaiser == kNoSeat || raisedLast(); }
  bool raisedPreflop() const { return seat == table.preflopRaiser; }
  bool isLooseCaller() const { return seat == table.looseCallerSeat; }
  bool isLooseRaiser() const { return seat == table.looseRaiserSeat; }
  bool potOddsAbove(int odds) const { return table.pot > odds * toCall; }
  bool potOddsBelow(int odds) const { return table.pot < odds * toCall; }

  const Table& table;
  Seat seat;
  const Cards& cards;  // the seat's own
  Money toCall = 0;
  bool isOption = false;  // the big blind's, when nobody has raised
};

enum class Action { Fold, Check, Call, Bet, Raise };

constexpr Action RaiseElseCall(bool raises) { return raises ? Action::Raise : Action::Call; }
constexpr Action CallElseFold(bool calls) { return calls ? Action::Call : Action::Fold; }
constexpr Action BetElseCheck(bool bets) { return bets ? Action::Bet : Action::Check; }

struct Decision {
  Decision(Action chosen, std::string_view words = {}) : action(chosen), remark(words) {}

  // A bet or raise of the player's own measure. `amount` includes the call.
  static Decision PutIn(Money amount) {
    Decision decision(Action::Raise);
    decision.putIn = amount;
    return decision;
  }

  Action action;
  std::optional<Money> putIn;  // none for a bet or raise of the table's size
  std::string_view remark;     // announced before the seat acts
};

inline Decision RaiseElseCall(bool raises, Decision raise) { return raises ? raise : Action::Call; }
inline Decision BetElseCheck(bool bets, Decision bet) { return bets ? bet : Action::Check; }

using ComputerPlayers = std::function<Decision(const Turn&, Chance&)>;

}  // namespace krav
