/*
 * Moves money from the bankroll to credits, to coins bet and back again, keeping running totals of
 * what was bought and paid out.
 */
#include "common/machines/account.h"

#include <utility>

namespace krav {

Money Account::LargestBuyIn(int coinLimit) const {
  // A bankroll of 57 with a coin of 5 covers 11 coins, or 55 dollars. The clamp turns a negative
  // bankroll into zero.
  return coinValue_ * std::clamp<Money>(state_.bankroll / coinValue_, 0, coinLimit);
}

bool Account::NeedsRebuy(int fullBet) const {
  return credits_ < fullBet && coinsBet_ == 0 && state_.bankroll > coinValue_;
}

bool Account::IsBroke() const {
  return credits_ == 0 && coinsBet_ == 0 && state_.bankroll < coinValue_;
}

int Account::BuyIn(Money amount) {
  state_.AddToBankroll(-amount);
  boughtIn_ += amount;
  const int coins = static_cast<int>(amount / coinValue_);
  credits_ += coins;
  return coins;
}

void Account::BetCoin() {
  --credits_;
  ++coinsBet_;
}

void Account::TakeBackBet() { credits_ += std::exchange(coinsBet_, 0); }

void Account::FinishGame() {
  coinsBet_ = 0;
  inPlay_ = false;
  ++gamesPlayed_;
}

int Account::CashOut() {
  // Paid before the credits are cleared, since the amount is worked out from them.
  PayToBankroll(coinValue_ * credits_);
  return std::exchange(credits_, 0);
}

void Account::PayToBankroll(Money amount) {
  state_.AddToBankroll(amount);
  cashOutTotal_ += amount;
}

}  // namespace krav
