// The betting rounds of a game.
#include <algorithm>

#include "common/text/money_text.h"
#include "tables/engine/game.h"

namespace krav {

// The round is over when the turn comes back to whoever last put in more than anybody had: the
// closing seat, or a seat that has since called a short all-in with a full bet. Such a call makes
// no bettor, but the others must answer it.
void Game::BettingRound(Seat first) {
  roundEnd_ = table_.closingSeat;
  Seat seat = first;
  do {
    const Money highest = table_.highestBet();
    TakeTurn(seat);
    if (table_[seat].roundBet > highest) roundEnd_ = seat;
    if (betting_->reachedCap(table_)) {
      view_.DealerSays("It's capped", 2);
      table_.raiseCount = kCapped;
    }
    seat = table_.liveAfter(seat);
    services_.clock.PauseTicks(view_.style().turnTicks);
  } while (seat != roundEnd_);
}

void Game::TakeTurn(Seat seat) {
  if (!hasTurn(seat)) return;

  const Turn turn = {table_, seat, seatCards_[seat], betting_->AmountToCall(table_, seat)};
  CarryOut(Decide(turn), turn);
}

Decision Game::Decide(const Turn& turn) {
  if (turn.seat == table_.humanSeat) return AskHuman(turn);
  const Decision decision = players_(turn, services_.chance);
  if (!decision.remark.empty()) view_.AnnounceAtSeat(turn.seat, decision.remark);
  return decision;
}

void Game::CarryOut(const Decision& decision, const Turn& turn) {
  turnSeat_ = turn.seat;
  highestBeforeTurn_ = table_.highestBet();
  if (decision.action == Action::Fold && turn.toCall > 0) {
    MuckCards(turn.seat);
    // The human's own fold changes nothing of what was kept: it was the fold all along.
    if (turn.seat != table_.humanSeat) ChipsMoved(turn.seat);
    turnSeat_ = kNoSeat;
    view_.AnnounceAtSeat(turn.seat, " Fold ", Stress::Routine);
    return;
  }

  Money putIn = turn.toCall;
  if (decision.action == Action::Bet || decision.action == Action::Raise) {
    putIn = decision.putIn.value_or(turn.toCall + betting_->betSize(table_));
  }
  if (putIn > 0) {
    putIn = std::max(betting_->LimitBet(table_, turn.seat, putIn, turn.toCall), turn.toCall);
  }
  const Money before = table_[turn.seat].roundBet;
  if (putIn > 0) {
    PlaceBet(turn.seat, putIn, turn.toCall);
    table_[turn.seat].hadItsSay = true;
  } else {
    if (endsLastRound(turn.seat)) NoMoreBets();
    view_.AnnounceAtSeat(turn.seat, turn.isOption ? " Go Ahead " : " Check ",
                         turn.isOption ? Stress::Notable : Stress::Routine);
  }
  turnSeat_ = kNoSeat;
  if (observer_ != nullptr) {
    observer_->Acted(table_, turn.seat, table_[turn.seat].roundBet - before);
  }
}

void Game::Post(Seat seat, Money amount) {
  if (table_[seat].canAct() && amount > 0) PutChipsIn(seat, amount);
}

void Game::PlaceBet(Seat seat, Money putIn, Money toCall) {
  const Money amount = PutChipsIn(seat, putIn, toCall);
  if (toCall == 0) {
    view_.AnnounceAtSeat(seat, " Bet " + FormatMoney(amount) + " ", Stress::Routine);
  } else if (amount <= toCall) {
    view_.AnnounceAtSeat(seat, " Call " + FormatMoney(amount) + " ", Stress::Routine);
  } else {
    view_.AnnounceAtSeat(seat, " Raise " + FormatMoney(amount - toCall) + " ");
  }
}

Money Game::PutChipsIn(Seat seat, Money amount, std::optional<Money> toCall) {
  if (amount >= table_[seat].stack) {
    amount = table_[seat].stack;
    view_.AnnounceAtSeat(seat, (" " + FormatMoney(amount)).append(view_.style().allIn));
  }
  view_.ShowBet(seat, amount);
  if (toCall) {
    table_.Bet(seat, amount, *toCall);
  } else {
    table_.PutIn(seat, amount);
  }
  ChipsMoved(seat);
  view_.ShowStackOf(seat);
  return amount;
}

Rake Game::RakeNow(const Table& table) const {
  Rake rake = RakeDue(table);
  rake.amount = std::min(rake.amount, table.pot);
  return rake;
}

// A hand cut short is raked as the play would rake it, until the chips have gone.
void Game::TakeRake() {
  const Rake rake = RakeNow(table_);
  if (rake.amount == 0) {
    raked_ = true;
    return;
  }
  if (rake.announced) view_.DealerSays(view_.style().raking, 3);
  table_.TakeFromPot(rake.amount);
  raked_ = true;
  ChipsMoved(kNoSeat);
  view_.TakeFromBets(rake.amount);
}

void Game::EndBettingRound() {
  if (observer_ != nullptr) observer_->RoundEnded(table_);
  view_.GatherBets();
  CloseRound(table_);
  if (table_.bettingOver) RefundUncalledBet();
}

}  // namespace krav
