/*
 * Follows the player from the hub into the games and back. Going out, the tests check who is let
 * in, at what stake and until what hour, and that the trip is saved before another program takes
 * over. Coming back, they check the place, the bankroll, and the result that the game left in a
 * file, which feeds the summary, the trip clock and the lifetime totals. Most venues run a
 * replaced program that returns on a click, while one test plays a real hand.
 */
#include "casino/hotel_fixture.h"
#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "support/poker_bot.h"

namespace krav::casino {
namespace {

using enum Location;
using namespace hotspot;
using Venues = Hotel;

TEST_F(Venues, EachHandsOverWithItsStakeAfterSavingAndIsComeBackTo) {
  struct Case {
    Hotspot venue;
    std::vector<std::string_view> choices;
    std::string program;
    int stake;
  };
  const Case cases[] = {
      {kVideoPoker, {"$25"}, "video", 25},
      {kSlots, {"$5"}, "slot", 5},
      {{MillionDollars, {252, 100}}, {"$1"}, "slot", 1},
      {kBlackjack, {"$1OO Minimum"}, "21", 100},
      {kPokerRoom, {"Seven Stud", "$1O-$2O"}, "stud", 10},
      {kPokerRoom, {"Texas Hold'em", "$2O-$4O"}, "holdem", 20},
      {kSideGames, {"Omaha Hold'em", "$3O-$6O"}, "omaha", 30},
      {kSideGames, {"Texas Hold'em", "$2OO-$4OO"}, "holdem", 200},
      {kSatellite, {}, "qualifr", 50},
      {kRecords, {}, "vok", 50},
      {{WritersPlace, {48, 105}}, {}, "books", 50},
  };
  // Every program in the table is replaced before the start, so that one click is enough to come
  // back from each venue.
  for (const Case& c : cases) Replace(c.program);
  Replace("intro");
  SetTrip(1001);
  Start(10'000);
  for (const Case& c : cases) {
    trip->Use(c.venue);
    for (const std::string_view choice : c.choices) trip->Choose(choice);
    ASSERT_EQ(game->program(), c.program);
    EXPECT_EQ(game->state().stakeUnit, c.stake);
    // Read while the other program is running, so these files must have been written before the
    // hand-over.
    EXPECT_EQ(TripFiles(sandbox), "gam br ltr");
    game->Click({});
    EXPECT_EQ(location(), c.venue.location);
  }
  // The last case opened a book, and its number is still in the state after the return.
  EXPECT_EQ(game->state().bookNumber, 12);

  trip->Use(kChampionship);
  trip->Choose("Enter tournament");
  EXPECT_EQ(game->program(), "intro");
  // Which of the four values comes up is not fixed, so the test accepts each of them.
  EXPECT_THAT(game->state().stakeUnit, testing::AnyOf(6, 7, 8, 9));
  // Entering does not take the buy-in from the bankroll.
  EXPECT_EQ(bankroll(), 10'000);
}

TEST_F(Venues, OpenOnlyToThoseWhoCanPay) {
  struct Case {
    Hotspot venue;
    std::string_view game;
    int needed;
    std::string_view offer;
  };
  // The amount needed is not simply the price on the sign: the $1 machine at kVideoPoker wants 2,
  // while the one at MillionDollars wants 1. An empty game means that the offer appears without a
  // choice before it.
  constexpr Case kCases[] = {
      {kVideoPoker, "", 2, "$1"},
      {kVideoPoker, "", 5, "$5"},
      {{MillionDollars, {252, 100}}, "", 1, "$1"},
      {kBlackjack, "", 5, "$5 Minimum"},
      {kPokerRoom, "", 400, "SELECT GAME"},
      {kPokerRoom, "Seven Stud", 800, "$2O-$4O"},
      {kSideGames, "", 1'200, "SELECT SIDE GAME"},
      {kSideGames, "Seven Stud", 2'000, "$5O-$1OO"},
      {kSatellite, "", 1'125, "table is closed"},
      {kChampionship, "", 10'000, "Enter tournament"},
      {kTicketCounter, "", 401, "Buy ticket"},
      {kLakeTour, "", 100, "Take tour"},
      {kShowTickets, "", 101, "Buy ticket"},
      {kShowDoor, "", 100, "You need a ticket"},
      {kPawnedWatch, "", 1'001, "Buy watch"},
  };
  // The replaced satellite shows the closed blackjack table. Its "table is closed" therefore means
  // that the player was let through, both here and in the test of the closing hours.
  Replace("qualifr");
  // The airline ticket counts as sold, since the counter offers one for sale only then.
  SetTrip(1001, true);
  for (const Case& c : kCases) {
    if (c.venue.location == PawnShop) {
      // The run has to end before the watch is pawned, because closing it would save over the file
      // that PawnWatch writes.
      game.reset();
      PawnWatch();
    }
    for (const int money : {c.needed - 1, c.needed}) {
      Start(money, c.venue.location);
      trip->Use(c.venue);
      if (!c.game.empty()) trip->Choose(c.game);
      // Checks both sides of the limit: with one dollar less the offer must be absent, and with
      // the exact amount it must be there.
      EXPECT_EQ(game->saw(c.offer), money == c.needed) << c.offer << " with " << money;
    }
  }
}

TEST_F(Venues, TheTournamentDesksCloseOneAfterAnother) {
  struct Case {
    Hotspot desk;
    std::string hours;
    std::string_view answer;
  };
  // The pairs close in on each limit. Side games stop between 7.5 and 7.6, the championship stops
  // at 8, and the satellite has an answer of its own at 8 that differs from the one at 8.1.
  const Case cases[] = {
      {kSatellite, "6.8", "table is closed"},
      {kSatellite, "8", "Our last satellite"},
      {kSatellite, "8.1", "The tournament has started"},
      {kSideGames, "7.5", "SELECT SIDE GAME"},
      {kSideGames, "7.6", "The tournament is in progress"},
      {kChampionship, "7.9", "Enter tournament"},
      {kChampionship, "8", "Sorry, the tournament has started"},
  };
  Replace("qualifr");
  for (const Case& c : cases) {
    SetTripHours(c.hours);
    // 20,000 covers the dearest desk in the table, so the hour decides the answer and not the
    // money.
    Start(20'000, c.desk.location);
    trip->Use(c.desk);
    EXPECT_TRUE(game->saw(c.answer)) << c.answer;
  }
}

TEST_F(Venues, AtTheClosedTableTheDealerSaysSoAndThePlayerStaysInView) {
  // Collects where the player's figure was drawn since the last input.
  const auto figures = [this] {
    std::vector<Point> places;
    for (const Happening& it : game->happenings()) {
      if (it.kind == Happening::Kind::Picture && it.name == "male") places.push_back(it.at);
    }
    return places;
  };
  Start(100, Blackjack);
  trip->Use(kBlackjack);
  trip->Choose("$25 Minimum");
  ASSERT_EQ(game->program(), "21");
  const Point standing = {Figure::kCentre, 83};
  // One drawing at one spot means that the figure neither walks nor jumps. The same check after
  // the return shows that the change of program cannot be seen in it.
  EXPECT_THAT(figures(), testing::ElementsAre(standing));
  const auto voice =
      std::ranges::find(game->happenings(), Happening::Kind::Voice, &Happening::kind);
  // Stops the test here if nobody spoke, as the lines below read from this entry.
  ASSERT_NE(voice, game->happenings().end());
  EXPECT_EQ(voice->speaker, "Lloyd");
  EXPECT_EQ(voice->name, "25");
  EXPECT_TRUE(voice->found);
  EXPECT_TRUE(game->saw("Sorry, the $25 table is closed"));

  game->Click({});
  EXPECT_EQ(game->program(), "casino");
  EXPECT_EQ(location(), Blackjack);
  EXPECT_THAT(figures(), testing::ElementsAre(standing));
}

TEST_F(Venues, NeverMindAndAMissingProgramBothLeadBackAtNoCost) {
  // With the program gone from the disc the hand-over must fail, and the message names the file.
  sandbox.RemoveFromDisc("daytrip.chn");
  Start(5'000);
  trip->Use(kPokerRoom);
  trip->Choose("Omaha Hold'em");
  trip->Choose("NEVER MIND");
  EXPECT_TRUE(game->drew("casino", 14));

  trip->Use(kLakeTour);
  trip->Choose("Take tour");
  EXPECT_TRUE(game->saw("daytrip.chn"));
  EXPECT_EQ(location(), TravelDesk);
  game->Close();
  EXPECT_EQ(game->status(), 0);
  // The price of the tour must not be missing from the save, although the player had agreed to it.
  EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(5'000));
}

TEST_F(Venues, AResultGoesIntoTheSummaryTheClockAndTheStatistics) {
  struct Case {
    std::string start;
    std::vector<int> result;
    std::vector<std::string_view> summary;
    double tripHours;
    GameTotal total;
  };
  // The saves carry over from case to case, so hours and totals build up. The first two share code
  // 4: 250 won and then 300 lost make -50, and half an hour plus two hours make 2.5. The last two
  // have no start time; their total counts one entry each, while the trip clock moves on by 1 and
  // by 5.5 hours.
  const Case cases[] = {
      {"23:50:00", {400, 650, 4}, {"Time     : 3O Min", "Won      : $25O"}, 0.5, {0.5, 250}},
      {"22:20:00", {400, 100, 4}, {" 2 Hrs, O Min", "Lost     : $3OO"}, 2.5, {2.5, -50}},
      {"00:20:00", {100, 100, 1}, {"Won      : $O"}, 2.5, {0, 0}},
      {"0", {1'125, 10'000, 7}, {"Buy-in   : $1,125"}, 3.5, {1, 8'875}},
      {"", {10'000, 0, 8}, {"Cash out : $O"}, 9, {1, -10'000}},
  };
  // The games end at 00:20, so a start at 23:50 gives 30 minutes, 22:20 gives two hours, and 00:20
  // gives none.
  machine.clock = std::chrono::minutes(20);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    sandbox.Write("tempfile", c.start + "\r\n" + NumberLines(c.result));
    // A result of four lines comes from a program that left its cash-out only in the bankroll that
    // it handed over, and the hotel saved the bankroll before the game.
    sandbox.Write("player1.br", BankrollBytes(7'777 - (c.result[1] - c.result[0])));
    // In the first case the save holds 7,527 and the game hands over 7,777; the 250 between them
    // is what was won.
    Start(7'777);
    for (const std::string_view line : c.summary) EXPECT_TRUE(game->saw(line)) << line;
    EXPECT_EQ(game->saw("Time"), c.result.back() == 4);

    game->Close();
    const Files& files = game->services().files;
    const GameTotal total = ReadLifetimeTotals(files)[GameCode{c.result.back()}];
    // Exact comparison works on these numbers because they are whole or end in a half, which a
    // double holds without rounding.
    EXPECT_EQ(total.timeOrEntries, c.total.timeOrEntries);
    EXPECT_EQ(total.wonLost, c.total.wonLost);
    EXPECT_EQ(ReadTripHours(files), c.tripHours);
    EXPECT_EQ(ReadSavedBankroll(files), 7'777);
    // The file has to be gone, so that one result is not counted again at the next start.
    EXPECT_FALSE(sandbox.has("tempfile"));
  }
}

TEST_F(Venues, AHandOfHoldemIsSettledOnTheWayBack) {
  Start(5'000);
  trip->Use(kPokerRoom);
  trip->Choose("Texas Hold'em");
  trip->Choose("$1O-$2O");
  PokerBot(*game, PokerBot::Style::Calls).PlayHand();
  // Lets 64,800 ticks pass, about an hour at some 18 ticks a second. The summary and the total
  // below expect that hour, with a margin for the hand itself.
  game->Command("ticks " + std::to_string(18 * 3'600));
  trip->Choose("Cash in");

  EXPECT_TRUE(game->saw("Time     :  1 Hr, ") && game->saw("Buy-in   : $5,OOO"));
  trip->DismissSummary();
  EXPECT_EQ(location(), PokerRoom);
  const Files& files = game->services().files;
  const GameTotal total = ReadLifetimeTotals(files)[GameCode::Holdem];
  // Makes sure that the hand moved some money; if it had not, the comparison below would prove
  // little.
  EXPECT_NE(total.wonLost, 0);
  EXPECT_EQ(total.wonLost, bankroll() - 5'000);
  EXPECT_NEAR(total.timeOrEntries, 1, 0.1);
  // This was the trip's one game, so the clock and the game's total must agree.
  EXPECT_EQ(ReadTripHours(files), total.timeOrEntries);
}

}  // namespace
}  // namespace krav::casino
