#include <gtest/gtest.h>

#include "common/saves/game_result.h"
#include "support/selector.h"

namespace krav::stud {
namespace {

using namespace selector;

// Whatever the menu bar offers, the button here neither folds nor leaves.
constexpr Point kPlayOn = {280, 230};

TEST(StudVisit, AfterTwoHandsALoserMayBuyInShortButStillNeedsAFullBankroll) {
  Sandbox sandbox;
  sandbox.RemoveFromDisc("casino.chn");  // which would take the result away
  Playthrough game(sandbox, {.start = "stud", .bankroll = 800, .stake = 10});
  for (const int bankroll : {400, 300}) {
    Press(game, {kMinimum, kOk});
    EXPECT_EQ(game.state().bankroll, bankroll);
    while (!game.saw("Chips?") && !game.saw("Thanks for playing")) game.Click(kPlayOn);
  }

  const GameResult result = ReadGameResult(game.services().files).value();
  EXPECT_EQ(result.gameCode, GameCode::Stud);
  EXPECT_EQ(result.buyIn, 500);
  EXPECT_EQ(result.cashOut, 0);
}

}  // namespace
}  // namespace krav::stud
