/*
 * Plays trips through the hub in which money, goods and favours change hands. A test writes the
 * save files it needs, starts the game with a bankroll, and then walks and clicks by way of the
 * trip helper. What it checks is the text and pictures shown, the bankroll and the saved files.
 * Saves are prepared before the start, and programs that a visit would launch are replaced
 * beforehand by one that returns on a click.
 */
#include "casino/hotel_fixture.h"

namespace krav::casino {
namespace {

using enum Location;
using namespace hotspot;
using Spending = Hotel;

TEST_F(Spending, EveryBookThatIsBoughtCanBeReadInTheRoom) {
  struct Purchase {
    Point inShop;
    std::string_view caption;
    Point inRoom;
    int bookNumber;
  };
  // The prices add up to 205, the bankroll at the start, so the last check for 0 proves that each
  // book was charged once at its price.
  constexpr Purchase kPurchases[] = {
      {{119, 90}, "Omnibook, Barnet Tillman $5O", {83, 110}, 4},
      {{77, 90}, "Poker Essays, Lyle Hobbick $25", {62, 113}, 6},
      {{67, 90}, "Winning Poker, Morris Pelligrew $3O", {95, 120}, 2},
      {{108, 90}, "Seven Card Stud, Pelligrew & Hobbick $3O", {46, 121}, 7},
      {{87, 90}, "Hold'em Poker, Morris Pelligrew $3O", {77, 120}, 3},
      {{97, 90}, "Gambling Theory, Lyle Hobbick $25", {62, 122}, 5},
      {{131, 90}, "Omaha Holdem Poker, Hal Dernaway $15", {41, 113}, 1}};
  Replace("books");
  SetTrip(1001);
  Start(205);
  for (const Purchase& book : kPurchases) {
    // Before the purchase, a click where the book will lie reaches the bed and brings up its
    // question. This shows that the book is not there yet, and the question has to be answered
    // before the walk goes on.
    trip->Use({Room, book.inRoom});
    ASSERT_TRUE(game->saw("Call it a day")) << "only the bed is there yet";
    trip->Choose("Keep playing");

    trip->Use({Shop, book.inShop});
    EXPECT_TRUE(game->saw(book.caption));
    trip->Choose("Buy book");
    // A second click at the same spot in the shop must not name the book again, as it has been
    // sold.
    game->Click(book.inShop);
    EXPECT_FALSE(game->saw(book.caption));

    trip->Use({Room, book.inRoom});
    ASSERT_EQ(game->program(), "books");
    EXPECT_EQ(game->state().bookNumber, book.bookNumber);
    // Ends the replaced program, which brings the player back to the hub for the next book.
    game->Click({});
  }
  EXPECT_EQ(bankroll(), 0);
}

TEST_F(Spending, TheTicketAndTheWatchAreSoldAndBoughtBack) {
  Start(801);
  trip->Use(kTicketCounter);
  // Declining must leave the ticket with the player, or the next visit could not offer to sell it.
  trip->Choose("Keep it");
  trip->Use(kTicketCounter);
  trip->Choose("Sell ticket");
  EXPECT_EQ(location(), TravelAndPawnDoors);
  trip->Use(kPawnbroker);
  trip->Choose("Sell watch");
  // Ticket and watch together bring 600 on top of 801. Buying both back costs 1,400, which leaves
  // the single dollar checked below.
  EXPECT_EQ(bankroll(), 1'401);

  trip->Use(kPawnedWatch);
  trip->Choose("Buy watch");
  trip->Use(kTicketCounter);
  trip->Choose("Buy ticket");
  // Closing the game saves the trip, so the files can be read only after this.
  game->Close();
  EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(1));
  EXPECT_EQ(sandbox.Read("player1.gam"), NumberLines(std::vector(10, 0)));
  EXPECT_EQ(sandbox.Read("player1.ltr"), NumberLines({0, 0}));
}

TEST_F(Spending, EveryShowNeedsANewTicket) {
  Replace("revue");
  Start(200);
  trip->Use(kShowTickets);
  trip->Choose("Buy ticket");
  trip->Use(kShowDoor);
  EXPECT_EQ(game->program(), "revue");
  // The show is still running here, so the 25 for the ticket must have been saved before the
  // hand-over.
  EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(175));
  game->Click({});
  // The first ticket was used up by the show, so the same door now turns the player away.
  trip->Use(kShowDoor);
  EXPECT_TRUE(game->saw("You need a ticket"));
}

TEST_F(Spending, TheHousekeeperSendsThePlayerToTheWireWhichIsPaidOnce) {
  SetTrip(1207);
  Start(50'000);
  trip->Use(kCheckIn);
  EXPECT_TRUE(game->saw("No messages"));
  // The right-hand exit on floor 12 leads to the player's own hallway unless the housekeeper is on
  // that floor. The rides are repeated until the two meet, and the limit of 100 ends the test if
  // they do not.
  for (int ride = 0; ride < 100 && location() != MaidHallway; ++ride) {
    trip->GoTo(Elevators);
    trip->Ride(12);
    trip->WalkOff(Side::Right);
  }
  EXPECT_TRUE(game->saw("12O9"));
  game->Click({95, 95});
  EXPECT_TRUE(game->saw("Your message light is on"));
  // The wire is worth 1,000. Asking twice shows that it is paid once: 50,000 becomes 51,000 and
  // not 52,000.
  trip->Use(kCheckIn);
  trip->Use(kCheckIn);
  EXPECT_EQ(bankroll(), 51'000);
}

TEST_F(Spending, UncleHarryWiresUnaskedOnlyToThoseWithAHundredButNotAThousand) {
  SetTrip(1001);
  // The first and last amounts lie just outside the range. The payment itself lifts 150 to 1,150,
  // beyond the limit, so the fifty visits bring one wire while giving chance enough room.
  for (const auto& [before, after] : {std::pair(99, 99), {150, 1'150}, {1'000, 1'000}}) {
    Start(before);
    for (int visit = 0; visit < 50; ++visit) trip->Use(kCheckIn);
    EXPECT_EQ(bankroll(), after);
  }
}

TEST_F(Spending, TheMagazineIsFoundOnceInAnyOfThreePlaces) {
  constexpr Hotspot kCopies[] = {kMagazine, {TournamentArea, {90, 107}}, {Registration, {90, 104}}};
  Replace("books");
  for (const Hotspot& first : kCopies) {
    // The last run has to be closed before SetTrip, since closing it saves and would overwrite the
    // fresh trip.
    game.reset();
    SetTrip(1001);
    Start(5'000);
    trip->Use(first);
    EXPECT_TRUE(game->drew("railbrd"));
    game->Click({});
    // Once one copy is taken, all three places must be bare, including the one where it was found.
    for (const Hotspot& copy : kCopies) {
      trip->Use(copy);
      EXPECT_FALSE(game->drew("railbrd"));
    }
  }
  trip->Use({Room, {258, 112}});
  trip->Choose("Seven Stud Poker");
  EXPECT_EQ(game->state().bookNumber, 10);
}

TEST_F(Spending, TheBusinessCardSoonerOrLaterPaysAPoorPlayer) {
  Start(199, VideoPoker);
  // Meeting the card is a matter of chance, so the player leaves and returns until the bankroll
  // moves. The payment is 500, from 199 to 699.
  for (int pass = 0; pass < 100 && bankroll() == 199; ++pass) {
    trip->GoTo(FrontDesk);
    trip->Use({VideoPoker, {126, 145}});
    if (game->drew("oddswort")) game->Click({});
  }
  EXPECT_EQ(bankroll(), 699);
}

TEST_F(Spending, OnlyAPokerPlayerGetsIntoTheBuffetAndToItsChips) {
  constexpr Point kChips = {64, 141};
  // Leaves the result of a finished game for the hub to pick up: its start time, a buy-in and a
  // cash-out of 400, and the game's code. Breaking even keeps the bankroll at 500, so later
  // changes come from the chips.
  sandbox.Write("tempfile", "12:00:00\r\n" + NumberLines({400, 400, 5}));
  Start(500, PokerRoom);
  trip->DismissSummary();
  game->Click({36, 91});
  EXPECT_TRUE(game->saw("Complimentary buffet?"));
  trip->Use({Buffet, kChips});
  EXPECT_EQ(bankroll(), 500) << "they are out of reach from the door";
  // The first click, made from the door, paid nothing; the second at the same spot brings 1,000.
  game->Click(kChips);
  EXPECT_EQ(bankroll(), 1'500);

  // Leaving uses up the invitation, and the next attempt to enter ends at the elevators.
  trip->WalkOff(Side::Right);
  trip->Use({Buffet, kChips});
  EXPECT_TRUE(game->saw("You need a comp from poker"));
  EXPECT_EQ(location(), Elevators);
}

TEST_F(Spending, TheStaffAndTheDisplaysAnswerAndEveryWordHasAVoice) {
  // The order matters at the front desk. The trip starts without a room, so checking out has to be
  // tried before checking in hands over the key.
  constexpr std::pair<Hotspot, std::string_view> kAnswers[] = {
      {{Entrance, {208, 100}}, "It's locked"},
      {kCheckOut, "You haven't checked in yet"},
      {kCheckIn, "Here is your room key"},
      {{VideoPoker, {66, 87}}, "no games scheduled"},
      {{VideoPoker, {136, 52}}, "That is a rerun"},
      {{PokerRoom, {202, 96}}, "See the brush"},
      {{PokerRoom, {230, 60}}, "Hall of Fame"},
      {{TournamentArea, {172, 96}}, "See the brush"},
      {{TournamentArea, {230, 60}}, "Past World Champions"},
      {kChampionship, "The buy-in is $1O,OOO"},
      {{MillionDollars, {120, 100}}, "in cold cash"},
      {{Shop, {97, 120}}, "You came to play poker!"},
      {{Shop, {40, 90}}, "clear head"},
      {{Shop, {275, 94}}, "Bad for your health!"},
      {{Shop, {226, 121}}, "teddy bears"},
      {{MaidHallway, {95, 95}}, "Hello"},
      {{Restaurant, {91, 84}}, "Sorry, we're full"},
      {{WritersPlace, {243, 67}}, "Go win"},
  };
  Start(5'000);
  for (const auto& [spot, answer] : kAnswers) {
    trip->Use(spot);
    EXPECT_TRUE(game->saw(answer)) << answer;
  }
}

}  // namespace
}  // namespace krav::casino
