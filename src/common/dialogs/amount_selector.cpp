/*
 * Runs a small modal panel: it draws itself over the screen, waits for left presses, and changes
 * the amount until OK or Cancel ends it. Every change goes through InRange, so the amount stays
 * within the request's limits from the start. The new amount is drawn when the panel waits for the
 * next press, and also during the repeats of a held button. All button areas are relative to the
 * panel's corner and are moved by the request's origin before use.
 */
#include "common/dialogs/amount_selector.h"

#include <algorithm>

#include "common/dialogs/button.h"
#include "common/effects/effects.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

// From the panel's corner.
constexpr Rect kMinimumButton = {4, 48, 39, 66};
constexpr Rect kMaximumButton = {40, 48, 75, 66};
constexpr Rect kMinusButton = {75, 48, 96, 66};
constexpr Rect kPlusButton = {97, 48, 116, 66};
constexpr Rect kOkButton = {119, 48, 209, 66};
constexpr Rect kCancelButton = {119, 27, 209, 44};
constexpr Point kPromptMiddle = {107, 10};
constexpr Point kAmountSpot = {15, 33};
constexpr int kAmountLength = 12;

constexpr int kOpeningTicks = 3;
constexpr int kPressDelay = 4500;
constexpr int kRepeatDelay = 2000;
constexpr int kReleaseDelay = 3000;

class Selector {
 public:
  // The request is kept by reference and must outlive the selector.
  Selector(Services& services, const AmountRequest& request)
      : services_(services), request_(request), amount_(InRange(request.start)) {}

  std::optional<Money> Run() {
    // Must come before DrawPanel, as it holds the picture that is put back when Run returns.
    const KeptArea under(services_.screen);
    DrawPanel();
    services_.input.ForgetPresses();
    while (true) {
      const Point press = WaitSelectorClick();
      const auto hits = [&](Rect button) { return (button + request_.origin).surrounds(press); };
      if (hits(kOkButton)) {
        Flash(kOkButton);
        return amount_;
      }
      if (hits(kCancelButton)) {
        Flash(kCancelButton);
        return std::nullopt;
      }
      if (hits(kMinimumButton)) {
        Jump(kMinimumButton, request_.minimum);
      } else if (hits(kMaximumButton)) {
        Jump(kMaximumButton, request_.maximum);
      } else if (hits(kMinusButton)) {
        StepWhileHeld(kMinusButton, -request_.step);
      } else if (hits(kPlusButton)) {
        StepWhileHeld(kPlusButton, request_.step);
      } else {
        // Going straight on skips the ForgetPresses below, so a press that onMiss left unread is
        // still taken as the next one.
        if (request_.onMiss) request_.onMiss(press);
        continue;
      }
      // Presses made while a button moved were meant for it.
      services_.input.ForgetPresses();
    }
  }

 private:
  // The maximum is applied last and so wins: with a minimum of 10 and a maximum of 6, any amount
  // becomes 6.
  Money InRange(Money amount) const {
    return std::min(std::max(amount, request_.minimum), request_.maximum);
  }

  void DrawPanel() {
    services_.screen.DrawSprite(services_.LoadImage("amt"), request_.origin);
    TextAround(services_.screen, request_.prompt, request_.origin + kPromptMiddle,
               {Colour::LightGrey, Colour::DarkGrey});
    services_.clock.PauseTicks(kOpeningTicks);
  }

  void ShowSelectorAmount() {
    services_.screen.TextAtPixel(PaddedLeft(FormatMoney(amount_), kAmountLength),
                                 request_.origin + kAmountSpot, {Colour::Black, Colour::White});
  }

  Point WaitSelectorClick() {
    ShowSelectorAmount();
    return services_.input.WaitLeftPress();
  }

  // The look is built directly in the caller's variable, so the button stays pressed until that
  // variable goes out of scope.
  PressedLook Press(Rect button) {
    if (button != kCancelButton) --button.bottom;
    return {services_.screen, button + request_.origin};
  }

  void Flash(Rect button) {
    const PressedLook pressed = Press(button);
    services_.clock.DelayLoop(kPressDelay);
  }

  void Jump(Rect button, Money to) {
    amount_ = InRange(to);
    Flash(button);
  }

  // The first step is taken at once and the rest while the button is held. With a step of 10 and a
  // maximum of 100, a press at 75 gives 85, and holding gives 95 and then 100, where it stops.
  void StepWhileHeld(Rect button, Money step) {
    const Money wanted = amount_ + step;
    amount_ = InRange(wanted);
    // A first step cut short by a limit ends here, without the pressed look or a repeat: from 95
    // the amount goes to 100 and that is all.
    if (amount_ != wanted) return;

    const PressedLook pressed = Press(button);
    services_.input.MouseShow();
    services_.clock.DelayLoop(kPressDelay);
    PlayClickSound(services_);
    // At a limit another step changes nothing, which ends the loop even if the button is still
    // held.
    while (InRange(amount_ + step) != amount_ && services_.input.MouseButtonsDown().left != 0) {
      amount_ = InRange(amount_ + step);
      PlayClickSound(services_);
      ShowSelectorAmount();
      services_.clock.DelayLoop(kRepeatDelay);
    }
    services_.input.MouseHide();
    if (step < 0) {
      PlayClickSound(services_);
      services_.clock.DelayLoop(kReleaseDelay);
    }
  }

  Services& services_;
  const AmountRequest& request_;
  // Must be declared after request_: members are initialised in this order, and InRange reads the
  // request.
  Money amount_;
};

}  // namespace

std::optional<Money> SelectAmount(Services& services, const AmountRequest& request) {
  return Selector(services, request).Run();
}

}  // namespace krav
