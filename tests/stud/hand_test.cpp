// Single hands from a stacked deck.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/cards.h"
#include "support/cut_short.h"
#include "support/playthrough.h"
#include "tables/stud/betting.h"
#include "tables/stud/stud_game.h"

namespace krav::stud {
namespace {

class StudHand : public testing::Test {
 protected:
  // `deck` is dealt a card at a time to each seat in the hand, and the human is the fourth. The
  // first seat may be short.
  Playthrough Deal(const std::string& deck, Money stacks, Money humansStack, Money firstStack = 0) {
    const auto play = [=, this](Services& services) {
      services.state.dealerName = "Sally";
      StudGame game(services);
      for (const Seat seat : game.table().seats()) game.table()[seat].stack = stacks;
      game.table()[game.table().humanSeat].stack = humansStack;
      if (firstStack > 0) game.table()[1].stack = firstStack;
      game.StartHand();
      game.PlayHand(StackedDeck(deck));
      after_ = game.table();
    };
    return {sandbox_, {.stake = 10, .code = play}};
  }

  Sandbox sandbox_;
  Table after_;
};

// Only the first seat has a hand, a pair of aces, and the human's club is the lower deuce.
const std::string kThirdStreet =
    "AS 3D 4D 9C 3H 4H 3S "
    "AH 8S 9H KS 8D 9D 8H "
    "7C QD 2D 2C JH QH JS ";

TEST_F(StudHand, AFullBringInIsRaisedByAWholeBet) {
  for (const bool full : {false, true}) {
    Playthrough game = Deal(kThirdStreet, 500, 500);
    EXPECT_TRUE(game.saw("($3 min, $1O full bet)"));
    game.ClickText(full ? "Full bet" : "Minimum");
    EXPECT_TRUE(game.saw(full ? " Raise $1O " : " Raise $7 "));
    EXPECT_TRUE(game.saw(full ? "($1O to you.)" : "($7 to you.)"));
  }
}

// The aces in the first seat complete the bring-in with their last $4, a dollar more. The human who
// brought it in has made no bet, and is asked for at least the bring-in; one who has called it has,
// and makes up the dollar. Neither has more than the bring-in in, and both may raise.
TEST_F(StudHand, WhoHasNoMoreThanTheBringInMayRaiseAShortAllIn) {
  std::string bringsItIn = kThirdStreet;
  std::swap(bringsItIn[bringsItIn.find("2D") + 1], bringsItIn[bringsItIn.find("2C") + 1]);
  const struct {
    const std::string& deck;
    const char* choice;
    const char* note;
  } cases[] = {{kThirdStreet, "Minimum", "($3 to you.)"}, {bringsItIn, "Call", "($1 to you.)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    Playthrough game = Deal(c.deck, 500, 500, 5);
    if (&c.deck == &bringsItIn) game.Click({10, 10});  // done looking at the cards
    game.ClickText(c.choice);
    EXPECT_TRUE(game.saw(" $4 and all in "));
    EXPECT_TRUE(game.saw(c.note));
    EXPECT_TRUE(std::ranges::any_of(game.happenings(), [](const Happening& shown) {
      return shown.kind == Happening::Kind::Text && shown.name == "Raise";
    }));
  }
}

TEST_F(StudHand, AnOpenPairStartsTheActionAndMayMakeTheBigBet) {
  Playthrough game = Deal(kThirdStreet + "5C 2S", 500, 500);
  game.ClickText("Minimum");
  game.ClickText("Call");
  EXPECT_TRUE(game.saw(" Pair "));
  EXPECT_TRUE(game.saw(" High "));
  game.ClickText("Bet");
  game.ClickText("$2O");
  EXPECT_TRUE(game.saw(" Bet $2O "));
  ASSERT_FALSE(game.running());
  EXPECT_EQ(after_[1].stack, 489);  // the aces believe it
  EXPECT_EQ(after_[4].stack, 513);  // after the rake and the tip
}

TEST_F(StudHand, AnOpenPairIsFearedOnlyOnTheStreetThatMadeIt) {
  Playthrough game = Deal(kThirdStreet + "5C 2S TD 6D", 500, 500);
  for (const char* choice : {"Minimum", "Call", "Check", "Call", "Bet"}) game.ClickText(choice);
  EXPECT_TRUE(game.saw(" Call $2O "));
}

// The first and third seats hold three of a suit, and check their kings.
TEST_F(StudHand, TheSmallestBetMustBeAnsweredAndAnAllInSeatDoesNotStartTheAction) {
  Playthrough game = Deal(
      "9S 3D 9H 9C 3H 4H 3S "
      "4S 8S 5H KS 8D 9D 8H "
      "7S QD 7H 2C JH QH JS "
      "KD KC 5C 6D 6C 2S",
      500, 5);
  game.ClickText("Minimum");
  game.ClickText("Bet");
  EXPECT_TRUE(game.saw(" $1 and all in "));
  EXPECT_TRUE(game.saw(" Call $1O "));
  EXPECT_TRUE(game.saw(" Starts action "));
}

TEST_F(StudHand, AllInOnTheAntesAndTheOddDollarOfASplitLeavesTheTable) {
  Playthrough game = Deal(
      "AS AH 2D 2C 2H 2S 3D "
      "KS KH 3C 3H 3S 4D 4C "
      "QD QC 4H 4S 5D 5C 5H "
      "JD JC 7D 7C 7H 7S 8D "
      "TD TC 8C 8H 8S 9D 9C "
      "6D 6C 9H 9S TH TS JH "
      "6H 6S JS QH QS KD KC",
      1, 1);
  game.Click({10, 10});
  EXPECT_TRUE(game.saw(" $2 Split "));
  EXPECT_FALSE(game.saw("Odd Chip"));
  game.Click({10, 10});
  for (const Seat seat : after_.seats()) EXPECT_EQ(after_[seat].stack, seat <= 2 ? 2 : 0);
}

// With everybody all in on the ante, the cards alone play the hand, a round half dealt or not.
TEST(StudCutShort, AllInOnTheAntesTheHandIsDealtOutAsTheDealerWouldGoOn) {
  EXPECT_GT(ExpectEveryCutToBeKept<StudGame>(Sandbox(), 10, 1, {1, 2, 3}, 240), 0);
}

TEST(StudBetting, ThirdStreetAllowsFourRaisesOnTopOfTheCompletion) {
  const Showing showing;
  Table table = {.seatCount = 7};
  const auto capped = [&](Street street, int raises) {
    table.street = street;
    table.raiseCount = raises;
    return StudBetting(&showing).reachedCap(table);
  };
  EXPECT_FALSE(capped(Street::Third, 4));
  EXPECT_TRUE(capped(Street::Third, 5));
  EXPECT_TRUE(capped(Street::Fourth, 4));
}

// Seat 1 has brought it in for $10 and seat 2 has called, when seat 3 raises all in to $14. The
// bring-in is no bet: seat 1 is asked for a bring-in more, seat 2 only for what it lacks. Either
// may raise, but not seat 5, who has completed to $30 when seat 6 goes all in for $35.
TEST(StudBetting, AShortAllInBindsOnlyWhoHasMoreThanTheBringIn) {
  const Showing showing;
  const StudBetting betting(&showing);
  Table table = {.seatCount = 7, .stakeUnit = 30};
  table.street = Street::Third;
  for (SeatState& state : table.states) state.stack = 500;
  table[1].roundBet = 10;
  table[2] = {.stack = 490, .roundBet = 10, .hadItsSay = true};
  table[3] = {.roundBet = 14};
  const Cards cards;
  EXPECT_EQ(betting.AmountToCall(table, 1), 10);
  EXPECT_EQ(betting.AmountToCall(table, 2), 4);
  EXPECT_TRUE(betting.allowsRaise({table, 1, cards, 10}));
  EXPECT_TRUE(betting.allowsRaise({table, 2, cards, 4}));
  EXPECT_EQ(betting.AmountToCall(table, 4), 14);
  EXPECT_TRUE(betting.allowsRaise({table, 4, cards, 14}));

  table[5] = {.stack = 470, .roundBet = 30, .hadItsSay = true};
  table[6] = {.roundBet = 35};
  EXPECT_EQ(betting.AmountToCall(table, 5), 5);
  EXPECT_FALSE(betting.allowsRaise({table, 5, cards, 5}));

  table[1] = {.roundBet = 4};  // brought in all in
  table[2] = table[3] = table[5] = table[6] = {.stack = 500};
  EXPECT_EQ(betting.AmountToCall(table, 2), 10);
}

}  // namespace
}  // namespace krav::stud
