#include "at_a_machine.h"
#include "attractions/slot/layout.h"
#include "attractions/slot/machine.h"
#include "common/saves/trip.h"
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

// Closed while the reels spin, the machine keeps the bet; closed once they have stopped on a win,
// while it is still being shown, the player keeps the win.
TEST_F(SlotMachine, AWinIsThePlayersFromTheMomentTheReelsStop) {
  constexpr Money kLost = 5'000 - 3 * 25;
  constexpr Money kWon = kLost + 1'000 * 25;
  int winsShown = 0;
  Money lastKept = 5'000;
  for (int ticks = 4; ticks <= 200; ticks += 12) {
    SCOPED_TRACE(ticks);
    SitDownWith(5'000);
    Select(kOk);
    game->Command("after " + std::to_string(ticks) + " close");
    game->Command("type p");
    ASSERT_FALSE(game->running());
    // Before the spin nothing is saved, and the casino's own save stands.
    const Money kept = ReadSavedBankroll(game->services().files).value_or(5'000);
    if (game->saw("Winner: 1OOO coins")) {
      ++winsShown;
      EXPECT_EQ(kept, kWon);
    }
    EXPECT_TRUE(kept == 5'000 || kept == kLost || kept == kWon) << kept;
    EXPECT_GE(kept, lastKept == 5'000 ? kLost : lastKept) << "a later close kept less";
    lastKept = kept;
  }
  EXPECT_GT(winsShown, 0);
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
