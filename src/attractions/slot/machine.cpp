/*
 * Plays the slot machine one gesture at a time, in a loop that never returns to its caller. Obey
 * turns a gesture into a bet, a spin or the cash-out; the cabinet keeps the coins, and the reels
 * show a result that is already settled. A spin has a fixed order: draw the pull, work out the
 * win, tell the cabinet, turn the reels, pay, finish the game. The luck comes in apart from the
 * services, so a caller can supply its own draws.
 */
#include "attractions/slot/machine.h"

#include "attractions/slot/layout.h"
#include "attractions/slot/reels.h"
#include "common/effects/effects.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::slot {
namespace {

constexpr int kHandleTicks = 3;
constexpr int kWinBlinks = 10;
constexpr int kBlinkTicks = 2;
constexpr int kLingerTicks = 4;

class Machine {
 public:
  Machine(Services& services, Chance& luck)
      : services_(services),
        luck_(luck),
        cabinet_(services, kCabinet),
        reels_(services),
        pulledHandle_(services.LoadImage("slothan2")) {}

  [[noreturn]] void Play() {
    cabinet_.Run([this] {
      // What the player did while the machine was busy must not bet money.
      services_.input.ForgetKeysAndPresses();
      Obey(services_.input.WaitKeyOrClick());
    });
  }

 private:
  // The bet is tested before the gesture because Pushes and PullsHandle animate as they test: a
  // control that cannot be used now must stay still.
  void Obey(const Gesture& gesture) {
    if (cabinet_.coinsBet() > 0 && (Pushes(gesture, kSpinButton) || PullsHandle(gesture))) {
      SpinReels();
    } else if (cabinet_.canBetOne() && Pushes(gesture, kOneCoinButton)) {
      cabinet_.BetOne();
    } else if (cabinet_.canBetMax() && Pushes(gesture, kPlayThreeButton)) {
      cabinet_.BetMax();
      services_.clock.DelayLoop(kCabinet.betDelay);
      SpinReels();
    } else if (Pushes(gesture, kCashButton)) {
      cabinet_.CashOutAndLeave();
    }
  }

  bool Pushes(const Gesture& gesture, const Control& button) {
    if (!Clicks(gesture, button.zone) && UpperCaseKey(gesture.key) != button.key) return false;
    PushButton(services_, button.face);
    return true;
  }

  bool PullsHandle(const Gesture& gesture) {
    if (!Clicks(gesture, kHandleZone) && gesture.key != Key::Enter) return false;
    // Keeps what the pulled picture is about to cover, so that the upright handle can be put back.
    const KeptArea upright(services_.screen, Rect::At(kHandleSpot, pulledHandle_.size()));
    services_.clock.PauseTicks(1);
    services_.screen.DrawSprite(pulledHandle_, kHandleSpot);
    PlayHandleSound(services_);
    services_.clock.PauseTicks(kHandleTicks);
    upright.Restore();
    services_.clock.PauseTicks(kHandleTicks);
    return true;
  }

  // The pull is decided as the handle goes down, and kept so before the reels turn.
  void SpinReels() {
    const Reels::Pull pull = Reels::Draw(luck_);
    // The bet matters as well as the stops: three red sevens pay 1000 for three coins but nothing
    // for two, as the first matching line decides.
    const int winCoins = WinCoins(pull.stops, cabinet_.coinsBet());
    cabinet_.PlayDecidedGame(winCoins);
    reels_.Spin(pull);
    if (winCoins >= kBigWin) {
      services_.clock.PauseTicks(kBlinkTicks);
      FlashLight(services_, kLight, [this] { PlayJackpotSound(services_); });
    }
    if (winCoins > 0) PayWin(winCoins);
    cabinet_.FinishGame();
    services_.clock.DelayLoop(kCabinet.betDelay);
  }

  void PayWin(int coins) {
    Screen& screen = services_.screen;
    // Taken before the fill, while the panel still shows the coin value.
    const KeptArea coinValue(screen, kMessagePanel);
    const std::string text = "Winner: " + NumberText(coins) + (coins == 1 ? " coin" : " coins");
    screen.FillBox(kMessagePanel, kPanelColour);
    for (int blink = 1; blink <= kWinBlinks; ++blink) {
      // Odd blinks are written in the panel's own colour and so vanish. The tenth is white, which
      // leaves the text readable while the coins are counted up.
      const Colour colour = blink % 2 == 0 ? Colour::White : kPanelColour;
      TextAround(screen, text, kMessageMiddle, {colour, kPanelColour});
      services_.clock.PauseTicks(kBlinkTicks);
    }
    cabinet_.CountUp(coins);
    services_.clock.PauseTicks(kLingerTicks);
  }

  Services& services_;
  Chance& luck_;
  Cabinet cabinet_;
  Reels reels_;
  Picture pulledHandle_;
};

}  // namespace

void PlayMachine(Services& services, Chance& luck) { Machine(services, luck).Play(); }

void Run(Services& services) {
  services.ProgramStartup();
  PlayMachine(services, services.chance);
}

}  // namespace krav::slot
