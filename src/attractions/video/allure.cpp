/*
 * Waits for the player's next key or click while the idle machine shows signs of life. Each pass
 * draws a whim and a card position, then winks, blinks the prompt or idles briefly. Wink and Blink
 * hand back what the player did meanwhile, and the first gesture ends the loop.
 */
#include "attractions/video/allure.h"

namespace krav::video {
namespace {

constexpr std::string_view kInvitation = "PLAY 5 COINS";

constexpr Duration kPassPace = std::chrono::milliseconds(10);
constexpr int kPassesInBlink = 101;
constexpr int kPassOfInvitation = 50;
constexpr Duration kBeat = Ticks(4);

// Every pass has a whim. 1 to 3 call on a jack, a queen or a king, and up to 4 they skip a blink.
constexpr int kWhims = 200;
constexpr int kLastDistractingWhim = 4;
constexpr int kWinks = 3;

bool IsCalledOn(Card card, int whim) {
  // One whim in 200 fits a given court card and its position comes up once in five, so it is
  // called on about once in 1000 passes.
  return card.rank >= kJack && card.rank <= kKing && card.rank == kTen + whim;
}

std::optional<Gesture> Wink(Input& input, Display& display, int position, Card card) {
  std::optional<Gesture> gesture;
  for (int wink = 0; wink < kWinks && !gesture; ++wink) {
    display.DrawWink(position, card);
    display.ShowPrompt(kInvitation);
    gesture = input.Idle(kBeat);
    // Restored even when a gesture has come, so that no wink is left on the screen.
    display.DrawMachineCard(position, card);
    display.ShowPrompt("");
    if (!gesture) gesture = input.Idle(kBeat);
  }
  return gesture;
}

std::optional<Gesture> Blink(Input& input, Display& display, std::string_view text) {
  display.ShowPrompt(text);
  return input.Idle(kBeat);
}

}  // namespace

Gesture AllurePlayer(Services& services, Display& display,
                     const std::optional<MachineHand>& showing, bool coinsAreBet) {
  Input& input = services.input;
  input.ForgetKeysAndPresses();
  std::optional<Gesture> gesture;
  // Passes run from 1 to 100 and then 0: the invitation appears at 50 and goes at 0.
  for (int pass = 1; !gesture; pass = (pass + 1) % kPassesInBlink) {
    const int whim = services.chance.Below(kWhims);
    const int position = services.chance.Below(kHandSize);
    const bool mayBlink = whim > kLastDistractingWhim;
    if (showing && IsCalledOn((*showing)[position], whim)) {
      gesture = Wink(input, display, position, (*showing)[position]);
    } else if (mayBlink && pass == kPassOfInvitation && !coinsAreBet) {
      gesture = Blink(input, display, kInvitation);
    } else if (mayBlink && pass == 0) {
      gesture = Blink(input, display, "");
    } else {
      gesture = input.Idle(kPassPace);
    }
  }
  display.ShowPrompt("");
  return *gesture;
}

}  // namespace krav::video
