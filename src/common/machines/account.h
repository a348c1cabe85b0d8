// The player's money during one visit to a coin machine: what has left the bankroll, and where it
// is.
#pragma once

#include "services/chain_state.h"

namespace krav {

class Account {
 public:
  // The coin is the stake that the casino has set.
  explicit Account(ChainState& state) : state_(state), coinValue_(std::max(state.stakeUnit, 1)) {}

  Money coinValue() const { return coinValue_; }
  int credits() const { return credits_; }
  int coinsBet() const { return coinsBet_; }
  int gamesPlayed() const { return gamesPlayed_; }
  bool isInPlay() const { return inPlay_; }
  Money boughtIn() const { return boughtIn_; }
  // Credits cashed and jackpots.
  Money cashOutTotal() const { return cashOutTotal_; }
  // What cashing out now would pay: the credits, and coins bet on a game that has not begun.
  Money held() const { return coinValue_ * (credits_ + (inPlay_ ? 0 : coinsBet_)); }

  // As many whole coins as the bankroll covers, up to a limit, in dollars.
  Money LargestBuyIn(int coinLimit) const;
  // Too few credits for a full bet, and more than one coin in the bankroll.
  bool NeedsRebuy(int fullBet) const;
  bool IsBroke() const;

  // Returns the coins bought, which are credits at once, for the machine to count onto its meter.
  int BuyIn(Money amount);
  void AddCredits(int coins) { credits_ += coins; }
  void BetCoin();
  void TakeBackBet();
  // From here the bet is lost, even if the game is never finished.
  void StartGame() { inPlay_ = true; }
  // The machine keeps the bet, whatever it has paid.
  void FinishGame();
  // Too large for the meter, it goes straight to the bankroll.
  void WinJackpot(Money prize) { PayToBankroll(prize); }
  // Returns the coins cashed.
  int CashOut();

 private:
  void PayToBankroll(Money amount);

  ChainState& state_;
  Money coinValue_;
  int credits_ = 0;
  int coinsBet_ = 0;
  int gamesPlayed_ = 0;
  bool inPlay_ = false;
  Money boughtIn_ = 0;
  Money cashOutTotal_ = 0;
};

}  // namespace krav
