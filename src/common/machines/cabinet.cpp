/*
 * Runs a visit around the turn function it is given, from the first offer of credits until Leave
 * hands over to the casino. Account holds the money and the meters merely show it, so the account
 * changes first and the display follows. A game goes from its bets to StartGame, any win and
 * FinishGame, with the standing saved on the way; PlayDecidedGame joins the start and the win.
 * Leave and CutShort share hasLeft_, which keeps a visit that has ended from being settled again.
 */
#include "common/machines/cabinet.h"

#include "common/dialogs/amount_selector.h"
#include "common/effects/effects.h"
#include "common/saves/cut_short.h"
#include "common/saves/visits.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr Point kDialogOrigin = {75, 170};
constexpr int kMaxBetDelay = 1000;

std::optional<Money> BuyInAmountDialog(Services& services, Money coinValue, Money maximum) {
  return SelectAmount(services, {.prompt = "SELECT AMOUNT TO BUY-IN",
                                 .minimum = coinValue,
                                 .maximum = maximum,
                                 .step = coinValue,
                                 .start = maximum,
                                 .origin = kDialogOrigin});
}

}  // namespace

Cabinet::Cabinet(Services& services, const CabinetStyle& style)
    : services_(services),
      style_(style),
      account_(services.state),
      tray_(services, style.tray),
      startTime_(services.clock.timeOfDay()) {
  DrawMachine(services, style.look);
  TextAround(services.screen, FormatMoney(account_.coinValue()), style.coinValueMiddle,
             style.coinValueInk);
  ShowMeters();
}

void Cabinet::Run(const std::function<void()>& turn) {
  const auto cutShort = [this] { CutShort(); };
  SaveIfCutShort([this] { Welcome(); }, cutShort);
  while (true) {
    SaveIfCutShort(
        [&] {
          KeepInCredit();
          turn();
        },
        cutShort);
  }
}

void Cabinet::Welcome() {
  if (!OfferBuyIn()) Leave();
}

void Cabinet::KeepInCredit() {
  // The offer is made only when credits are low. With a full bet of 5 and 3 credits left, a player
  // who declines plays on with the 3; with none left, the visit ends.
  const bool declined = account_.NeedsRebuy(style_.fullBet) && !OfferBuyIn();
  if ((declined && account_.credits() == 0) || account_.IsBroke()) CashOutAndLeave();
}

void Cabinet::BetOne() {
  account_.BetCoin();
  PlayBetCoinSound(services_, coinsBet());
  ShowMeters();
  services_.clock.DelayLoop(style_.betDelay);
}

void Cabinet::BetMax() {
  PlayBetCoinSound(services_, coinsBet());
  // Adds only what is missing: with 2 of 5 coins bet, it goes round three times. canBetMax must
  // hold beforehand, because the loop does not look at the credits.
  while (!isFullyBet()) {
    account_.BetCoin();
    ShowMeters();
    services_.clock.DelayLoop(kMaxBetDelay);
  }
}

void Cabinet::ShowCountUp(int coins, bool sounding) {
  // The account already includes these coins, so with 12 credits of which 5 are new, the meter
  // counts from 8 to 12.
  for (int shown = account_.credits() - coins + 1; shown <= account_.credits(); ++shown) {
    if (sounding) PlayCreditSound(services_);
    ShowCredits(shown);
    services_.clock.DelayLoop(style_.creditDelay);
  }
}

void Cabinet::StartGame() {
  account_.StartGame();
  KeepResultSoFar();
}

void Cabinet::PlayDecidedGame(int coins) {
  // Goes to the account directly, as the cabinet's own StartGame would save the lost bet before
  // the win was added.
  account_.StartGame();
  Win(coins);
}

void Cabinet::Win(int coins) {
  account_.AddCredits(coins);
  KeepResultSoFar();
}

void Cabinet::WinJackpot(Money prize) {
  account_.WinJackpot(prize);
  KeepResultSoFar();
}

void Cabinet::FinishGame() {
  account_.FinishGame();
  ShowMeters();
  KeepResultSoFar();
}

void Cabinet::CashOutAndLeave() {
  if (coinsBet() > 0) {
    // CashOut pays credits only, so coins still on the bet must become credits first.
    account_.TakeBackBet();
    ShowMeters();
    services_.clock.DelayLoop(style_.betDelay);
  }
  // The account is emptied into the bankroll before the first coin falls. Cutting the show short
  // therefore changes nothing but the picture.
  tray_.Pour(account_.CashOut(), [this](int left) { ShowCredits(left); });
  Leave();
}

bool Cabinet::OfferBuyIn() {
  const std::optional<Money> amount =
      BuyInAmountDialog(services_, account_.coinValue(), account_.LargestBuyIn(style_.buyInLimit));
  if (!amount) return false;
  const int coins = account_.BuyIn(*amount);
  // Saved before the count-up, so the purchase is on record while the meter is still moving. Until
  // a game has been finished, a purchase alone is not kept.
  if (account_.gamesPlayed() > 0) KeepResultSoFar();
  ShowCountUp(coins, true);
  services_.sound.EndSoundLoop();
  return true;
}

void Cabinet::ShowCredits(int credits) { style_.creditMeter.Show(services_.screen, credits); }

void Cabinet::ShowMeters() {
  ShowCredits(account_.credits());
  style_.betMeter.Show(services_.screen, coinsBet());
}

GameResult Cabinet::ResultSoFar() const {
  return {.startTime = startTime_,
          .buyIn = account_.boughtIn(),
          .cashOut = account_.cashOutTotal() + account_.held(),
          .gameCode = style_.gameCode,
          .player = services_.state.playerNumber};
}

void Cabinet::KeepResultSoFar() {
  kept_.Keep(services_.files, ResultSoFar(), services_.state.bankroll + account_.held());
}

void Cabinet::CutShort() {
  if (hasLeft_) return;
  const bool hasPlayed = account_.gamesPlayed() > 0 || account_.isInPlay();
  // A bet on a game not yet begun goes back to the credits, while one in play is lost. With 3
  // credits and 2 coins bet, that cashes 5 coins or 3. Afterwards nothing is held, so ResultSoFar
  // does not count the money twice.
  if (!account_.isInPlay()) account_.TakeBackBet();
  account_.CashOut();
  // Without a game the money has gone back, but there is no result to settle.
  if (!hasPlayed) return;
  const GameResult result = ResultSoFar();
  SettleResult(services_.files, result, VisitLength(result, services_.clock.timeOfDay()),
               services_.state.bankroll);
}

void Cabinet::Leave() {
  if (account_.gamesPlayed() > 0) KeepResultSoFar();
  // Set before HandOver, which does not come back here.
  hasLeft_ = true;
  services_.HandOver("casino");
}

}  // namespace krav
