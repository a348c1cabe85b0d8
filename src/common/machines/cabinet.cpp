#include "common/machines/cabinet.h"

#include "common/dialogs/amount_selector.h"
#include "common/effects/effects.h"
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

void Cabinet::Welcome() {
  if (!OfferBuyIn()) Leave();
}

void Cabinet::KeepInCredit() {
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
  while (!isFullyBet()) {
    account_.BetCoin();
    ShowMeters();
    services_.clock.DelayLoop(kMaxBetDelay);
  }
}

void Cabinet::CountUp(int coins) {
  for (int coin = 0; coin < coins; ++coin) {
    account_.AddCredit();
    ShowCredits(account_.credits());
    services_.clock.DelayLoop(style_.creditDelay);
  }
}

void Cabinet::FinishGame() {
  account_.FinishGame();
  ShowMeters();
}

void Cabinet::CashOutAndLeave() {
  if (coinsBet() > 0) {
    account_.TakeBackBet();
    ShowMeters();
    services_.clock.DelayLoop(style_.betDelay);
  }
  tray_.Pour(account_.CashOut(), [this](int left) { ShowCredits(left); });
  Leave();
}

bool Cabinet::OfferBuyIn() {
  const std::optional<Money> amount =
      BuyInAmountDialog(services_, account_.coinValue(), account_.LargestBuyIn(style_.buyInLimit));
  if (!amount) return false;
  for (int coins = account_.BuyIn(*amount); coins > 0; --coins) {
    PlayCreditSound(services_);
    CountUp(1);
  }
  services_.sound.EndSoundLoop();
  return true;
}

void Cabinet::ShowCredits(int credits) { style_.creditMeter.Show(services_.screen, credits); }

void Cabinet::ShowMeters() {
  ShowCredits(account_.credits());
  style_.betMeter.Show(services_.screen, coinsBet());
}

void Cabinet::Leave() {
  if (account_.gamesPlayed() > 0) {
    WriteGameResult(services_.files, {.startTime = startTime_,
                                      .buyIn = account_.boughtIn(),
                                      .cashOut = account_.cashOutTotal(),
                                      .gameCode = style_.gameCode});
  }
  services_.HandOver("casino");
}

}  // namespace krav
