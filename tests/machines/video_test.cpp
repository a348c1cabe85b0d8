/*
 * Plays video poker with a stacked deck, so that each hand and its pay are known beforehand.
 * SitDownTo starts the machine with the chosen cards, and the tests then push its buttons and read
 * the meters, the bankroll and the saved result. The same deck comes back for every hand.
 */
#include "at_a_machine.h"
#include "attractions/video/layout.h"
#include "attractions/video/machine.h"
#include "support/cards.h"

namespace krav::video {
namespace {

class VideoPoker : public AtAMachine {
 protected:
  // At $5 a coin, with these cards on top of every deck.
  void SitDownTo(std::string_view topCards, int cash = 5'000) {
    const Deck deck = StackedDeck(topCards);
    // The deck is captured by value because the game goes on asking for it after SitDownTo has
    // returned.
    const auto play = [=](Services& services) { PlayMachine(services, [=] { return deck; }); };
    SitDown(kCabinet, {.bankroll = cash, .stake = 5, .code = play});
  }

  void Push(Button button) { Click(button.face().centre()); }
};

TEST_F(VideoPoker, HeldCardsStayAndTheOthersAreDrawnFromLeftToRight) {
  SitDownTo("JC 2D JH 7S JS JD 9C");
  Select(kOk);
  Push(kBetOneButton);
  Push(kBetOneButton);
  Push(kDealDrawButton);
  EXPECT_TRUE(game->saw("3 OF A KIND"));

  // The buttons hold the first three cards. The clicks on the cards then release the 2D and hold
  // the JS, so the three jacks stay, and JD and 9C replace the second and fourth cards.
  for (const int position : {0, 1, 2}) Push(kHoldButtons[position]);
  for (const int position : {1, 4}) Click(kCardZones[position].centre());
  Push(kCashOutButton);
  Do("key esc");
  EXPECT_TRUE(game->saw("4 OF A KIND"));
  EXPECT_TRUE(game->saw("8O COINS"));
  // Four jacks pay 40 a coin, or 80 for the two coins bet. The ways out pressed during the hand
  // have not cashed in the credits.
  EXPECT_EQ(credits, 200 - 2 + 80);
}

TEST_F(VideoPoker, EveryJackpotGoesToTheBankrollAndIntoTheResult) {
  SitDownTo("2C 3C 4D 5H 7S TS JS QS KS AS");
  Select(kOk);
  for (int hand = 1; hand <= 2; ++hand) {
    // Betting the maximum also deals, so the one push that follows is the draw. With nothing held,
    // all five cards are replaced by the royal flush in order.
    Push(kBetMaxButton);
    Push(kDealDrawButton);
    EXPECT_TRUE(game->saw("$1OO,OOO has been added to your bankroll."));
    EXPECT_EQ(bankroll(), 4'000 + hand * kJackpot);
    Push(kBetOneButton);  // only takes the message away
    EXPECT_EQ(credits, 200 - 5 * hand);
  }
  Push(kCashOutButton);
  EXPECT_EQ(result().value().buyIn, 1'000);
  // The 190 credits left are worth $950, and the two jackpots add $200,000 although they never
  // passed through the credit meter.
  EXPECT_EQ(result().value().cashOut, 200'950);
}

TEST_F(VideoPoker, AKeyBetsNothingAndEscReturnsTheCoinsBetEvenIfTheirFallIsCutShort) {
  SitDownTo("");
  Select(kOk);
  Push(kBetOneButton);
  Do("type x");
  EXPECT_EQ(coinsBet, 1);
  // This key is set to arrive later, while the coins are falling after Esc, and cuts their fall
  // short.
  Do("after 10 key enter");
  Do("key esc");
  EXPECT_TRUE(hasLeft());
  EXPECT_GT(credits, 100);
  EXPECT_EQ(bankroll(), 5'000);
  // No hand was played, so there is nothing to report.
  EXPECT_FALSE(result());
}

TEST_F(VideoPoker, OffersCreditsWhileTheyAreLowAndLetsGoOfAPlayerWhoWantsNoMore) {
  // $23 buys at most 4 credits at $5, hence the offer of $20. The minimum is one credit, which
  // leaves the $18 expected at the end.
  SitDownTo("2C 3C 4D 5H 7S 9C JD KH 2S 4S", 23);
  EXPECT_TRUE(game->saw("$2O"));
  Select(kMinimum);
  Select(kOk);
  ASSERT_TRUE(offersBuyIn());
  Select(kCancel);
  Push(kBetMaxButton);
  ASSERT_TRUE(offersBuyIn());
  Select(kCancel);

  // The only credit is lost on this hand: nothing is held and the five new cards hold no pair.
  // Refusing the next offer with no credits left ends the visit.
  Push(kBetOneButton);
  Push(kDealDrawButton);
  Push(kDealDrawButton);
  ASSERT_TRUE(offersBuyIn());
  Select(kCancel);
  EXPECT_TRUE(hasLeft());
  EXPECT_EQ(bankroll(), 18);
}

TEST_F(VideoPoker, TheIdleMachineBlinksAndWinksAndStillTakesABet) {
  constexpr int kWinkingKing = 14;
  // The draw leaves the king of hearts on the table, and it is this card that winks while the
  // machine waits.
  SitDownTo("2C 3C 4D 5H 7S 2D 9C KH 3S AS");
  Select(kOk);
  Push(kBetMaxButton);
  Push(kDealDrawButton);
  Do("ticks 3000");
  EXPECT_TRUE(game->saw("PLAY 5 COINS"));
  EXPECT_TRUE(game->drew("misc", kWinkingKing));
  Push(kBetOneButton);
  EXPECT_EQ(coinsBet, 1);
}

}  // namespace
}  // namespace krav::video
