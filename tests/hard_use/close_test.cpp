// The window is closed at a table or a machine, and the player keeps what a cash-in would give.
#include <gtest/gtest.h>

#include "attractions/slot/layout.h"
#include "attractions/video/layout.h"
#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "hard_use/mid_trip.h"
#include "support/poker_bot.h"
#include "support/selector.h"

namespace krav {
namespace {

using enum PokerBot::Style;

struct Place {
  std::string program;
  GameCode game;
  int stake;
};

// The work of one visit, up to the moment of the close. Returns what the player has won by then,
// before any hand or play in progress.
using Visit = std::function<Money(Playthrough&)>;

// Whatever was won by the last finished hand or play, as the game has kept it.
Money WonSoFar(Playthrough& game) { return ReadGameResult(game.services().files).value().won(); }

// Visits `place` and closes the window. Returns what the player has won before the close.
Money CloseDuring(const Sandbox& sandbox, const Place& place, const Visit& visit) {
  SaveTrip(sandbox);
  Playthrough game(sandbox,
                   {.start = place.program, .bankroll = kSavedBankroll, .stake = place.stake});
  const Money won = visit(game);
  if (game.running()) game.Close();
  return won;
}

// The visit is settled at once, and the next start finds the money that its statistics say.
Money NextStartsBankroll(const Sandbox& sandbox, GameCode game) {
  EXPECT_FALSE(sandbox.has("tempfile"));
  const GameTotal total = ReadLifetimeTotals(sandbox.files())[game];
  EXPECT_DOUBLE_EQ(ReadTripHours(sandbox.files()), 2.5 + total.timeOrEntries);
  const auto next = Resume(sandbox);
  EXPECT_EQ(next->complaints(), "");
  EXPECT_EQ(next->state().bankroll, kSavedBankroll + total.wonLost);
  EXPECT_FALSE(next->saw("Cash out")) << "the visit is shown again";
  return next->state().bankroll;
}

TEST(ClosedWindow, AtATableCostsOnlyWhatIsInTheHandInPlay) {
  const Place kTables[] = {{"holdem", GameCode::Holdem, 10},
                           {"stud", GameCode::Stud, 10},
                           {"omaha", GameCode::Omaha, 10}};
  for (const Place& table : kTables) {
    for (const bool midHand : {false, true}) {
      SCOPED_TRACE(table.program + (midHand ? " in a hand" : " between hands"));
      const Sandbox sandbox;
      const Money won = CloseDuring(sandbox, table, [&](Playthrough& game) {
        PokerBot bot(game, Calls);
        for (int hand = 0; hand < 3; ++hand) bot.PlayHand();
        const Money before = WonSoFar(game);
        if (midHand) {
          bot.Choose("Deal");
          bot.PlayUntil([&] { return game.saw("Fold"); });
        }
        return before;
      });
      const Money kept = NextStartsBankroll(sandbox, table.game) - kSavedBankroll;
      if (midHand) {
        EXPECT_LE(kept, won);
        EXPECT_GE(kept, won - 2 * table.stake);
      } else {
        EXPECT_EQ(kept, won);
      }
    }
  }
}

TEST(ClosedWindow, AtVideoPokerLosesOnlyTheBetOfAHandDealt) {
  using namespace video;
  constexpr Money kCoin = 5;
  const auto push = [](Playthrough& game, Button button) { game.Click(button.face().centre()); };
  for (const int coins : {0, 1, kFullBet}) {
    SCOPED_TRACE(coins);
    const Sandbox sandbox;
    const Money won =
        CloseDuring(sandbox, {"video", GameCode::VideoPoker, kCoin}, [&](Playthrough& game) {
          selector::Press(game, {selector::kOk});
          push(game, kBetMaxButton);
          push(game, kDealDrawButton);
          const Money before = WonSoFar(game);
          push(game, coins == kFullBet ? kBetMaxButton : kBetOneButton);
          EXPECT_EQ(game.saw("HOLD OR DRAW"), coins == kFullBet);
          return before;
        });
    const Money lost = coins == kFullBet ? kFullBet * kCoin : 0;
    EXPECT_EQ(NextStartsBankroll(sandbox, GameCode::VideoPoker), kSavedBankroll + won - lost);
  }
}

TEST(ClosedWindow, AtTheSlotMachineLosesOnlyTheBetOfASpinningReel) {
  using namespace slot;
  constexpr Money kCoin = 25;
  const auto push = [](Playthrough& game, const Control& button) {
    game.Click(button.zone.centre());
  };
  for (const bool spinning : {false, true}) {
    SCOPED_TRACE(spinning);
    const Sandbox sandbox;
    const Money won =
        CloseDuring(sandbox, {"slot", GameCode::Slots, kCoin}, [&](Playthrough& game) {
          selector::Press(game, {selector::kOk});
          push(game, kPlayThreeButton);
          const Money before = WonSoFar(game);
          for (int coin = 0; coin < 3; ++coin) push(game, kOneCoinButton);
          if (spinning) {
            game.Command("after 8 close");  // past the push of the button
            push(game, kSpinButton);
          }
          return before;
        });
    EXPECT_EQ(NextStartsBankroll(sandbox, GameCode::Slots),
              kSavedBankroll + won - (spinning ? 3 * kCoin : 0));
  }
}

// Once the player has cashed in, the casino shows the visit, and a close there keeps all of it.
TEST(ClosedWindow, InTheCasinosSummaryKeepsTheCashIn) {
  const auto atTheTable = [](Playthrough& game) {
    PokerBot bot(game, Calls);
    for (int hand = 0; hand < 3; ++hand) bot.PlayHand();
    const Money won = WonSoFar(game);
    bot.Choose("Cash in");
    return won;
  };
  const auto atTheMachine = [](Playthrough& game) {
    const auto push = [&](video::Button button) { game.Click(button.face().centre()); };
    selector::Press(game, {selector::kOk});
    for (int hand = 0; hand < 2; ++hand) {
      push(video::kBetMaxButton);
      push(video::kDealDrawButton);
      game.Command("ticks 720");  // long enough to count
    }
    const Money won = WonSoFar(game);
    push(video::kCashOutButton);
    return won;
  };
  const std::pair<Place, Visit> kVisits[] = {
      {{"holdem", GameCode::Holdem, 10}, atTheTable},
      {{"video", GameCode::VideoPoker, 5}, atTheMachine},
  };
  for (const auto& [place, play] : kVisits) {
    const Visit& visit = play;
    SCOPED_TRACE(place.program);
    const Sandbox sandbox;
    const Money won = CloseDuring(sandbox, place, [&](Playthrough& game) {
      const Money before = visit(game);
      EXPECT_TRUE(game.saw("Cash out : "));
      return before;
    });
    EXPECT_NE(won, 0);
    EXPECT_EQ(NextStartsBankroll(sandbox, place.game), kSavedBankroll + won);
    EXPECT_EQ(ReadLifetimeTotals(sandbox.files())[place.game].wonLost, won);
  }
}

}  // namespace
}  // namespace krav
