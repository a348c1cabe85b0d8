// The trips that end at the side of the road, and the fresh start after each.
#include <gmock/gmock.h>

#include "support/poker_bot.h"
#include "trips/gambler.h"

namespace krav {
namespace {

using namespace hotspot;

// Each test gets a fixture of its own, and so an empty sandbox and a first trip, already checked
// in.
class HardLuck : public testing::Test {
 protected:
  HardLuck() {
    ada.FlyOut();
    ada.CheckIn();
  }

  bool isHitchHiking() {
    constexpr int kWomanAtTheRoadside = 5;
    return ada.game().drew("casino", kWomanAtTheRoadside);
  }

  // The earlier run must have ended. If it left player1.br, FlyOut keeps her account as it stands;
  // if not, FlyOut sets it back to kStartingCash before the comparison here.
  void ExpectANewTripWith(Money money) {
    ada.FlyOut();
    EXPECT_EQ(ada.money, money);
    ada.CallItADay();
    ada.ExpectRunToLeave("gam br ltr");
    EXPECT_EQ(ReadAdventureState(ada.files()), AdventureState{});
  }

  Gambler ada;
};

TEST_F(HardLuck, StrandedWithoutATicketSheStillHasHerMoney) {
  ada.Trade(kTicketCounter, "Sell ticket", 100);
  ada.CallItADay();

  ada.Resume();
  ada.Use(kCheckOut, {"Go home"});
  EXPECT_TRUE(isHitchHiking());
  ada.ExpectRunToLeave("br ltr");
  // The 5,000 she started with and the 100 for the ticket.
  ExpectANewTripWith(5'100);
}

TEST_F(HardLuck, BrokeOnceTheTicketAndTheWatchHaveGoneTheWayOfTheCash) {
  // The bot has to finish first, because CollectResult reads the amounts off the summary and
  // throws when there is none.
  const auto loseEverything = [&](Hotspot room, std::string_view limits) {
    ada.Use(room, {"Texas Hold'em", limits});
    PokerBot(ada.game(), PokerBot::Style::Calls).PlayToTheEnd();
    ada.CollectResult(GameCode::Holdem);
    EXPECT_EQ(ada.money, 0);
  };
  loseEverything(kSideGames, "$1OO-$2OO");
  ada.Trade(kTicketCounter, "Sell ticket", 100);
  ada.Trade(kPawnbroker, "Sell watch", 500);
  // She sits down with the 600 that the ticket and the watch have brought.
  loseEverything(kPokerRoom, "$1O-$2O");

  EXPECT_TRUE(isHitchHiking());
  ada.ExpectRunToLeave("ltr");
  ExpectANewTripWith(kStartingCash);
  // This flag outlives the trip, though the adventure state has just been found as good as new.
  EXPECT_TRUE(ReadLifetimeFlags(ada.files()).watchPawned);
}

TEST_F(HardLuck, RobbedAtTheFarEndOfTheBeach) {
  constexpr Point kFarRight = {319, 190};
  // The scene is 320 wide, so x = 319 is its last column.
  ada.Trade(kLakeTour, "Take tour", -100);
  ada.game().Click(kFarRight);
  ada.game().Click(kFarRight);
  EXPECT_TRUE(ada.game().saw("Your bankroll: $O"));
  ada.game().Press("esc");

  EXPECT_TRUE(isHitchHiking());
  // Her account still holds what she had before the robbery. That does no harm, as no bankroll is
  // left to compare it with, and the next FlyOut starts the account afresh.
  ada.ExpectRunToLeave("ltr");
  ExpectANewTripWith(kStartingCash);
}

}  // namespace
}  // namespace krav
