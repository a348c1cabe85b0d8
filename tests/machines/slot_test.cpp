#include "at_a_machine.h"
#include "attractions/slot/layout.h"
#include "attractions/slot/machine.h"
#include "support/loaded_dice.h"

namespace krav::slot {
namespace {

class SlotMachine : public AtAMachine {
 protected:
  // At $25 a coin, with reels that always stop on the red sevens.
  void SitDownWith(int cash) {
    const auto play = [](Services& services) {
      LoadedDice luck = {0};
      PlayMachine(services, luck);
    };
    SitDown(kCabinet, {.bankroll = cash, .stake = 25, .code = play});
  }
};

TEST_F(SlotMachine, SevensPayOnlyForThreeCoins) {
  SitDownWith(5'000);
  Select(kOk);
  Do("key enter");
  EXPECT_FALSE(game->heard("slhand"));

  Click(kOneCoinButton.zone.centre());
  Do("type x");
  EXPECT_EQ(coinsBet, 1);
  Click(kHandleZone.centre());
  EXPECT_TRUE(game->drew("slothan2"));
  EXPECT_EQ(credits, 99);

  Do("type p");
  EXPECT_TRUE(game->saw("Winner: 1OOO coins"));
  EXPECT_EQ(credits, 1'096);
}

TEST_F(SlotMachine, TheCreditSoundEndsWithTheCount) {
  SitDownWith(5'000);
  game->services().state.soundsMode = SoundsMode::Digitized;
  Select(kOk);
  EXPECT_TRUE(game->heard("credit"));
  EXPECT_FALSE(game->services().sound.SoundBusy());
}

TEST_F(SlotMachine, APlayerWhoLosesTheLastCoinIsSentAway) {
  SitDownWith(30);
  Select(kOk);
  Do("type o");
  Do("type s");
  EXPECT_TRUE(hasLeft());
  EXPECT_EQ(bankroll(), 5);
}

TEST_F(SlotMachine, AMissingPictureEndsTheRunBeforeAnyMoneyGoesIn) {
  sandbox.RemoveFromDisc("pictures/misc.img");
  SitDownWith(5'000);
  EXPECT_TRUE(game->saw("misc"));
  Do("key enter");
  EXPECT_NE(game->status(), 0);
}

}  // namespace
}  // namespace krav::slot
