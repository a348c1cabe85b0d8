// All that a coin machine does apart from its game: it sells credits, takes bets, counts up wins
// and cashes out.
#pragma once

#include <functional>

#include "common/machines/account.h"
#include "common/machines/coin_tray.h"
#include "common/machines/fittings.h"
#include "common/saves/game_result.h"
#include "common/saves/kept_visit.h"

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

  // Makes the first offer of credits, and then runs `turn` until the player leaves: before each
  // turn it offers more credits when they run low, and sends a player with nothing to play back to
  // the casino. A run cut short ends as cashing out would, except that a game in play loses its
  // bet, and the visit is settled at once.
  [[noreturn]] void Run(const std::function<void()>& turn);

  void BetOne();
  void BetMax();
  // Each of these keeps what the player holds on disc, so that a run that stops costs what a
  // closed window costs.
  // The bet is lost from here.
  void StartGame();
  // A win is the player's as soon as it is known, however long the machine takes to show it.
  void Win(int coins);
  // A game whose win is known as it starts, such as a pull of the handle: the bet goes and the win
  // comes at once, in one save.
  void PlayDecidedGame(int coins);
  void WinJackpot(Money prize);
  void FinishGame();

  // Counts the coins just won onto the meter.
  void CountUp(int coins) { ShowCountUp(coins, false); }

  // Coins that were bet and not played are paid too.
  [[noreturn]] void CashOutAndLeave();

 private:
  // A player who declines the first offer goes back to the casino.
  void Welcome();
  void KeepInCredit();
  bool OfferBuyIn();
  void ShowCountUp(int coins, bool sounding);
  GameResult ResultSoFar() const;
  void KeepResultSoFar();
  void CutShort();
  void ShowCredits(int credits);
  void ShowMeters();
  [[noreturn]] void Leave();

  Services& services_;
  const CabinetStyle& style_;
  Account account_;
  // Loaded at once, so that a missing picture is found before any money goes in.
  CoinTray tray_;
  TimeOfDay startTime_;
  KeptVisit kept_;
  bool hasLeft_ = false;
};

}  // namespace krav
