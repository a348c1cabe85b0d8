// All that a coin machine does apart from its game: it sells credits, takes bets, counts up wins
// and cashes out.
#pragma once

#include "common/machines/account.h"
#include "common/machines/coin_tray.h"
#include "common/machines/fittings.h"
#include "common/saves/game_result.h"

namespace krav {

struct CabinetStyle {
  GameCode gameCode;
  MachineLook look;
  int fullBet;
  int buyInLimit;  // in coins
  Point coinValueMiddle;
  Ink coinValueInk;
  Meter creditMeter;
  Meter betMeter;
  // DelayLoop counts: after each credit counted, and after a single coin is bet.
  int creditDelay;
  int betDelay;
  TrayStyle tray;
};

class Cabinet {
 public:
  // Draws the machine. The visit is timed from here.
  Cabinet(Services& services, const CabinetStyle& style);

  int coinsBet() const { return account_.coinsBet(); }
  bool isFullyBet() const { return coinsBet() == style_.fullBet; }
  bool canBetOne() const { return !isFullyBet() && account_.credits() > 0; }
  // Asks for the credits of a whole bet, even when part of it has been made.
  bool canBetMax() const { return !isFullyBet() && account_.credits() >= style_.fullBet; }

  // The first offer of credits. A player who declines it goes back to the casino.
  void Welcome();
  // Before every wait for a bet: offers more credits when they run low, and sends a player with
  // nothing to play back to the casino.
  void KeepInCredit();

  void BetOne();
  void BetMax();
  void CountUp(int coins);
  void WinJackpot(Money prize) { account_.WinJackpot(prize); }
  void FinishGame();

  // Coins that were bet and not played are paid too.
  [[noreturn]] void CashOutAndLeave();

 private:
  bool OfferBuyIn();
  void ShowCredits(int credits);
  void ShowMeters();
  [[noreturn]] void Leave();

  Services& services_;
  const CabinetStyle& style_;
  Account account_;
  // Loaded at once, so that a missing picture is found before any money goes in.
  CoinTray tray_;
  TimeOfDay startTime_;
};

}  // namespace krav
