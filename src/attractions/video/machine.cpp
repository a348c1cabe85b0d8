/*
 * Runs a visit to the video poker machine as a loop: each pass takes a gesture, lets it change the
 * bet or cash out, and plays a hand once the bet allows it. One deck passes by reference through
 * the deal and the draw, so replacements continue from where the first five cards stopped. The
 * cabinet handles the coins while the display shows cards and text. The finished hand is kept for
 * the next wait between games.
 */
#include "attractions/video/machine.h"

#include "attractions/video/allure.h"
#include "attractions/video/layout.h"
#include "common/effects/effects.h"

namespace krav::video {
namespace {

constexpr int kCardTicks = 2;

using Holds = std::array<bool, kHandSize>;

// The machine deals from the second card down.
Deck ShuffleMachineDeck(Chance& chance) {
  Deck deck = ShuffleDeck(chance);
  deck.Burn();
  return deck;
}

class Machine {
 public:
  explicit Machine(Services& services)
      : services_(services), cabinet_(services, kCabinet), display_(services) {}

  [[noreturn]] void Play(const std::function<Deck()>& newDeck) {
    // Empty until the first hand has been played; afterwards it holds the last one.
    std::optional<MachineHand> showing;
    cabinet_.Run([&] {
      const Gesture gesture = AllurePlayer(services_, display_, showing, cabinet_.coinsBet() > 0);
      if (TakeBet(gesture)) showing = PlayHand(newDeck());
    });
  }

 private:
  // A hit also shows the button being pushed, so callers test whether the button may be used
  // before they call this.
  bool Pushes(const Gesture& gesture, Button button) {
    if (!Clicks(gesture, button.zone())) return false;
    PushButton(services_, button.face());
    return true;
  }

  // Returns whether the hand is to be dealt.
  bool TakeBet(const Gesture& gesture) {
    if (gesture.key == Key::Esc || Pushes(gesture, kCashOutButton)) cabinet_.CashOutAndLeave();
    if (cabinet_.canBetOne() && Pushes(gesture, kBetOneButton)) cabinet_.BetOne();
    if (cabinet_.canBetMax() && Pushes(gesture, kBetMaxButton)) cabinet_.BetMax();
    // A full bet deals at once. A smaller one waits for the deal button, which does not react
    // while no coin is bet.
    return cabinet_.isFullyBet() || (cabinet_.coinsBet() > 0 && Pushes(gesture, kDealDrawButton));
  }

  MachineHand PlayHand(Deck deck) {
    cabinet_.StartGame();
    MachineHand hand = Deal(deck);
    // The holds are chosen before Draw starts, while the first five cards are in view.
    Draw(hand, ChooseHolds(), deck);
    Pay(hand);
    cabinet_.FinishGame();
    return hand;
  }

  MachineHand Deal(Deck& deck) {
    display_.ClearForDeal();
    for (int position = 0; position < kHandSize; ++position) {
      display_.DrawCardBack(position);
      services_.clock.PauseTicks(kCardTicks);
    }
    MachineHand hand;
    // An empty Holds is all false, so every position gets a card.
    DealFaces(hand, Holds{}, deck);
    display_.ShowPrompt("HOLD OR DRAW 1 TO 5 CARDS");
    display_.ShowHandName(EvaluateMachineHand(hand).handName, Colour::White);
    return hand;
  }

  Holds ChooseHolds() {
    Holds held{};
    while (true) {
      // Drops input left over from the dealing or the previous toggle, so that it cannot change a
      // hold.
      services_.input.ForgetKeysAndPresses();
      const Gesture gesture = services_.input.WaitKeyOrClick();
      if (gesture.key == Key::Esc) return held;
      if (Pushes(gesture, kDealDrawButton)) {
        PlayClickSound(services_);
        return held;
      }
      for (int position = 0; position < kHandSize; ++position) {
        if (Clicks(gesture, kCardZones[position]) || Pushes(gesture, kHoldButtons[position])) {
          held[position] = !held[position];
          PlayHoldSound(services_);
          display_.ShowHeld(position, held[position]);
        }
      }
    }
  }

  // Clears the hold marks and turns the discards over together, then replaces them one by one from
  // the left. Held positions keep their cards.
  void Draw(MachineHand& hand, const Holds& held, Deck& deck) {
    for (int position = 0; position < kHandSize; ++position) {
      display_.ShowHeld(position, false);
      if (!held[position]) display_.DrawCardBack(position);
    }
    services_.clock.PauseTicks(kCardTicks);
    DealFaces(hand, held, deck);
    display_.ShowPrompt("");
  }

  void DealFaces(MachineHand& hand, const Holds& held, Deck& deck) {
    for (int position = 0; position < kHandSize; ++position) {
      if (held[position]) continue;
      hand[position] = deck.Deal();
      display_.DrawMachineCard(position, hand[position]);
      services_.clock.PauseTicks(kCardTicks);
    }
  }

  void Pay(const MachineHand& hand) {
    const HandRating rating = EvaluateMachineHand(hand);
    display_.ShowHandName(rating.handName, Colour::LightRed);
    const int payoutCoins = PayoutCoins(rating.handScore, cabinet_.coinsBet());
    if (payoutCoins == 0) return;

    // Any royal pays coins, so the return above cannot skip a jackpot. The jackpot replaces those
    // coins, though their number still decides whether the light flashes.
    const bool jackpot = IsSequentialRoyal(hand);
    if (jackpot) {
      cabinet_.WinJackpot(kJackpot);
    } else {
      cabinet_.Win(payoutCoins);
    }
    PlayBellsSound(services_);
    if (payoutCoins >= kBigWin) FlashLight(services_, kLight);
    if (jackpot) {
      display_.AnnounceJackpot();
    } else {
      display_.ShowWin(payoutCoins);
      cabinet_.CountUp(payoutCoins);
    }
  }

  Services& services_;
  // Members are built in order of declaration, so the cabinet is set up before the display.
  Cabinet cabinet_;
  Display display_;
};

}  // namespace

void PlayMachine(Services& services, const std::function<Deck()>& newDeck) {
  // The temporary Machine lasts the whole visit, because Play does not return.
  Machine(services).Play(newDeck);
}

void Run(Services& services) {
  services.ProgramStartup();
  PlayMachine(services, [&] { return ShuffleMachineDeck(services.chance); });
}

}  // namespace krav::video
