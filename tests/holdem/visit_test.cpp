/*
 * Plays visits to the hold'em table through its real screens, from the buy-in to the cash-in, at a
 * stake of 10. The tests click as a player would, then compare the texts shown, the time passed
 * and the bankroll. What a test sees in a game is what followed its latest input, which is why the
 * loops look again after each click.
 */
#include <gtest/gtest.h>

#include "common/saves/game_result.h"
#include "common/table/dealers.h"
#include "common/text/money_text.h"
#include "platform/ascii.h"
#include "support/selector.h"
#include "tables/engine/ring_table.h"

namespace krav::holdem {
namespace {

using namespace selector;

// The casino would take the result away, so the run ends when the table tries to go there.
class HoldemVisit : public testing::Test {
 protected:
  HoldemVisit() { sandbox_.RemoveFromDisc("casino.chn"); }

  Playthrough Sit(int bankroll) {
    return {sandbox_, {.start = "holdem", .bankroll = bankroll, .stake = 10}};
  }

  // Clicks before it looks, so a call made while the menu is showing plays on to the next menu
  // instead of returning at once.
  static void FoldUntilTheMenu(Playthrough& game) {
    do {
      game.Click({260, 230});
    } while (!game.saw("Cash in"));
  }

  Sandbox sandbox_;
};

TEST_F(HoldemVisit, CashingInReturnsTheChipsAndReportsEveryPurchase) {
  Playthrough game = Sit(1'000);
  Press(game, {kPlus, kMinimum, kMinus, kPlus, kOk});
  EXPECT_EQ(game.state().bankroll, 500);
  FoldUntilTheMenu(game);

  game.ClickText("Buy chips");
  Press(game, {kMinus, kOk});
  // The second purchase is 400, which leaves 500 - 400 = 100.
  EXPECT_EQ(game.state().bankroll, 100);
  FoldUntilTheMenu(game);

  game.ClickText("Cash in");
  EXPECT_TRUE(game.saw("Thanks for playing"));
  const GameResult result = ReadGameResult(game.services().files).value();
  EXPECT_EQ(result.gameCode, GameCode::Holdem);
  EXPECT_EQ(result.startTime.text(), "12:00:00");
  // Both purchases count: 500 + 400.
  EXPECT_EQ(result.buyIn, 900);
  // Folding every hand loses little more than the blinds, so most of the 900 comes back.
  EXPECT_NEAR(result.cashOut, 900, 100);
  // The 100 that was never spent plus the cash-out: cashing in 870 would give 970, which is 1,000
  // - 30.
  EXPECT_EQ(game.state().bankroll, 1'000 + result.won());
}

TEST_F(HoldemVisit, WithoutABuyInThereIsNoResult) {
  // 400 is the least bankroll that is offered chips at this stake, and 399 is one short.
  for (const int bankroll : {399, 400}) {
    Playthrough game = Sit(bankroll);
    EXPECT_EQ(game.saw("Chips?"), bankroll == 400);
    if (game.saw("Chips?")) Press(game, {kCancel});
    EXPECT_FALSE(game.saw("Thanks for playing"));
    EXPECT_FALSE(sandbox_.has("tempfile"));
    EXPECT_EQ(game.state().bankroll, bankroll);
  }
}

TEST_F(HoldemVisit, APressOnTheFeltShowsThePotAndIsNoChoice) {
  Playthrough game = Sit(400);
  game.Click({320, 150});
  // Amounts are written with the letter O for zero, so this is an empty pot.
  EXPECT_FALSE(game.saw("$O")) << "there is no pot during the buy-in";
  Press(game, {kOk});
  while (!game.saw("Fold") || !game.saw("to you")) game.Click({10, 10});
  const Clock& clock = game.services().clock;
  Duration before = clock.Now();
  game.Click({320, 150});
  // The pot is the only thing that happened, so the press was not taken as a choice.
  ASSERT_EQ(game.happenings().size(), 1);
  EXPECT_EQ(game.happenings().front().name, "$O");

  // A click leaves it in sight for a few seconds, and the next click sends it away sooner.
  EXPECT_GE(clock.Now() - before, std::chrono::seconds(2));
  before = clock.Now();
  game.Command("after 9 click 10 10");
  game.Click({320, 150});
  // The queued click arrives after 9 ticks. Ending before 12 shows that this click, and not the
  // usual wait, put the pot away.
  EXPECT_GE(clock.Now() - before, Ticks(9));
  EXPECT_LT(clock.Now() - before, Ticks(12));
  EXPECT_TRUE(game.saw("$O"));
  EXPECT_FALSE(game.saw("Fold")) << "the choice is still to be made";
}

TEST_F(HoldemVisit, AClickWhileThePotShowsCountsAsTheClickItIs) {
  Playthrough game = Sit(400);
  Press(game, {kOk});
  while (!game.saw("Fold") || !game.saw("to you")) game.Click({10, 10});
  std::string owed;
  for (const Happening& happening : game.happenings()) {
    if (happening.name.ends_with(" to you.)")) {
      // Cuts the amount out of the prompt: in "($2O to you.)" the space is at 4, so three
      // characters from 1 give "$2O".
      owed = happening.name.substr(1, happening.name.find(' ') - 1);
    }
  }
  ASSERT_FALSE(owed.empty());

  game.Command("after 9 click 320 230");  // on Call
  game.Click({320, 150});
  std::vector<std::string> texts;
  for (const Happening& happening : game.happenings()) {
    if (happening.kind == Happening::Kind::Text) texts.push_back(happening.name);
  }
  // The whole bankroll of 400 is on the table. With "$2O" owed, the text without its dollar sign
  // becomes 20, and the stack must then read 380.
  ASSERT_GE(texts.size(), 3);
  EXPECT_EQ(texts[0], "$O") << "the pot shows first";
  // The click that sends it away is a call: the stack pays for it, and it is announced.
  EXPECT_EQ(Trimmed(texts[1]), FormatMoney(400 - std::stoi(LetterOToZero(owed.substr(1)))));
  EXPECT_EQ(texts[2], " Call " + owed + " ");
}

TEST_F(HoldemVisit, AClickOnThePotWhileItShowsOnlyPutsItAway) {
  Playthrough game = Sit(400);
  Press(game, {kOk});
  while (!game.saw("Fold") || !game.saw("to you")) game.Click({10, 10});

  game.Command("after 9 click 320 150");
  game.Click({320, 150});
  std::vector<std::string> texts;
  for (const Happening& happening : game.happenings()) {
    if (happening.kind == Happening::Kind::Text) texts.push_back(happening.name);
  }
  // A second "$O" would mean that the click had opened the pot again, and any other text that it
  // had acted.
  EXPECT_EQ(texts, std::vector<std::string>{"$O"}) << "shown once, and no choice made";
}

TEST_F(HoldemVisit, TheDealerIsRelievedAfterTwentyHands) {
  Playthrough game = Sit(5'000);
  const std::string first = game.state().dealerName;
  Press(game, {kOk});
  for (int hand = 1; hand <= 20; ++hand) FoldUntilTheMenu(game);
  // The twentieth hand is over, but the relief comes only with the next deal.
  EXPECT_EQ(game.state().dealerName, first);

  game.ClickText("Deal");
  EXPECT_TRUE(game.saw("Good luck players"));
  EXPECT_EQ(game.state().dealerName, NextDealer(first));
}

// The need is no plain limit: at a stake of 10, stacks of 60 and 180 may stay, while the larger 70
// and 185 are topped up.
TEST(Rebuy, ShortAndAwkwardStacksAreToppedUp) {
  for (const Money stack : {0, 9, 70, 185}) EXPECT_TRUE(NeedsRebuy(stack, 10)) << stack;
  for (const Money stack : {60, 180, 205}) EXPECT_FALSE(NeedsRebuy(stack, 10)) << stack;
}

}  // namespace
}  // namespace krav::holdem
