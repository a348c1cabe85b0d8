/*
 * Plays the day trip through to the ways it can end: by car, by Esc, by a closed window, by a
 * missing picture and by the robbery. Book starts in the casino and buys the tour there, so the
 * bankroll and the trip files pass between the programs as they do in play. The tests then check
 * that finds survive the way back and that the robbery leaves no trip to resume.
 */
#include <gtest/gtest.h>

#include <optional>

#include "attractions/daytrip/events.h"
#include "support/hub_trip.h"
#include "support/trip_files.h"

namespace krav::daytrip {
namespace {

constexpr Point kCar = {28, 110};
constexpr Point kTrashCan = {175, 103};
constexpr Point kKelly = {171, 110};
constexpr Point kRadio = {59, 106};

class Tour : public testing::Test {
 protected:
  // From the travel desk, with $1,000 left after the fee.
  void Book(std::uint64_t seed = 1) {
    sandbox.Write("player1.tim", NumberLines({2}));
    // The previous run is destroyed before the new one is built, but the sandbox stays, so files
    // written between two bookings count for the second.
    game.emplace(sandbox,
                 RunOptions{.start = "casino", .bankroll = 1'100, .machine = {.seed = seed}});
    HubTrip trip(*game);
    trip.Use(hotspot::kLakeTour);
    trip.Choose("Take tour");
    ASSERT_EQ(game->program(), "daytrip");
  }

  void WalkOff(Side edge) { game->Click({edge == Side::Left ? 0 : 319, 190}); }

  // Declared before the game, and so destroyed after it, because the run works on this sandbox.
  Sandbox sandbox;
  std::optional<Playthrough> game;
};

TEST(TrashCan, HoldsAHundredHalfTheTimeAndAThousandOnceInFifty) {
  // Going through every draw once needs no luck: 25 finds of $100 and one of $1,000 come to
  // $3,500.
  Money total = 0;
  for (int draw = 0; draw < kTrashCanDraws; ++draw) total += CashInTrashCan(draw);
  EXPECT_EQ(total, 25 * 100 + 1'000);
}

TEST_F(Tour, TheCarBringsThePlayerBackWithTheOneBagThatWasFound) {
  Book();
  for (int search = 0; search < 20; ++search) {
    game->Click(kTrashCan);
    game->Press("right");
    game->Click(kRadio);
    WalkOff(Side::Left);
  }
  const Money bankroll = game->state().bankroll;
  // $1,000 plus one bag of $100 or of $1,000. A second find would give at least $1,200, and none
  // at all would leave $1,000.
  EXPECT_TRUE(bankroll == 1'100 || bankroll == 2'000) << bankroll;

  game->Click(kCar);
  EXPECT_EQ(game->program(), "casino");
  EXPECT_EQ(game->state().location, Location::TravelAndPawnDoors);
  EXPECT_EQ(game->state().bankroll, bankroll);
}

TEST_F(Tour, AClosedWindowOrAMissingPictureLosesNothingThatWasFound) {
  sandbox.RemoveFromDisc("pictures/smid.img");
  for (const bool opensPockets : {false, true}) {
    std::uint64_t seed = 0;
    // Whether the can holds money depends on the seed, so up to 20 are tried. If none pays, the
    // check for more than $1,000 below fails.
    do {
      Book(++seed);
      game->Click(kTrashCan);
    } while (!game->saw("Lucky you!") && seed < 20);
    if (opensPockets) HubTrip(*game).OpenInventory();
    game->Close();
    // Only opening the inventory asks for the missing picture, so only that pass ends with an
    // error.
    EXPECT_EQ(game->status() != 0, opensPockets);
    EXPECT_GT(game->state().bankroll, 1'000);
    EXPECT_EQ(sandbox.Read("player1.br"), BankrollBytes(game->state().bankroll));
  }
}

TEST_F(Tour, TheSunbathersAnswerAManButNotTwiceInARow) {
  Book();
  WalkOff(Side::Right);
  game->Click(kKelly);
  EXPECT_TRUE(game->saw("Dirty old man!"));
  game->Click(kKelly);
  EXPECT_FALSE(game->saw("Dirty old man!"));
  game->Click({32, 80});
  EXPECT_TRUE(game->saw("Keep your hands off!"));

  RegisterWoman(sandbox);
  Book();
  WalkOff(Side::Right);
  game->Click(kKelly);
  EXPECT_FALSE(game->saw("Dirty old man!"));
  game->Press("esc");
  EXPECT_EQ(game->program(), "casino");
}

TEST_F(Tour, TheRobberyEndsTheTripWhetherOrNotItIsWatchedToTheEnd) {
  for (const bool watched : {true, false}) {
    // The robbery removes the trip's files, so the second pass needs a whole new booking.
    Book();
    WalkOff(Side::Right);
    WalkOff(Side::Right);
    EXPECT_TRUE(game->drew("daytrip", 3) && game->saw("Your bankroll: $O"));
    EXPECT_FALSE(game->drew("ticket"));
    game->Command(watched ? "key esc" : "close");
    EXPECT_EQ(game->drew("casino", 4), watched);
    EXPECT_EQ(game->status(), 0);
    EXPECT_EQ(TripFiles(sandbox), "ltr");
  }
}

}  // namespace
}  // namespace krav::daytrip
