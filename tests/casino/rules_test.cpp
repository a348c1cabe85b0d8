/*
 * Checks the hub's rules for time, floors and exits by calling them directly, without starting a
 * game.
 */
#include <gtest/gtest.h>

#include "casino/places.h"
#include "casino/trip_clock.h"
#include "support/loaded_dice.h"

namespace krav::casino {
namespace {

// Seconds are dropped before subtracting: 10:59:58 to 11:00:01 counts as a minute, though 58
// seconds within one minute count as nothing. An end that is earlier than the start belongs to the
// next day.
TEST(TripClock, MeasuresAVisitByTheMinuteHandAndAcrossMidnight) {
  EXPECT_EQ(PlayLength({23, 50, 0}, {0, 20, 0}), (PlayTime{0, 30}));
  EXPECT_EQ(PlayLength({9, 5, 0}, {11, 0, 0}), (PlayTime{1, 55}));
  EXPECT_EQ(PlayLength({10, 59, 58}, {11, 0, 1}), (PlayTime{0, 1}));
  EXPECT_EQ(PlayLength({10, 0, 1}, {10, 0, 59}), PlayTime{});
}

// The event begins at hour 8 exactly: 7.5 still leaves half an hour, and 8 is already too late.
TEST(TripClock, CountsDownToTheChampionship) {
  EXPECT_EQ(TournamentNotice(0, 9'999), "8.O hours before Tournament begins");
  EXPECT_EQ(TournamentNotice(7.5, 10'000), "You may enter Tournament anytime in next O.5 hours");
  EXPECT_EQ(TournamentNotice(8, 10'000), "Tournament in progress, better luck next year");
}

TEST(Floors, NoneIsCalledThirteen) {
  // The halves aim at the middle of the fourth of twelve steps and the seventeenth of twenty, away
  // from edges where rounding could tip the draw.
  LoadedDice thirteenSeventeen = {3.5 / 12, 16.5 / 20};
  EXPECT_EQ(DrawRoomNumber(thirteenSeventeen), 1417);
  for (const int room : {1001, 1220, 1417, 2120}) {
    // Room 1001 is set apart because labels write zero as the letter O, which std::to_string does
    // not.
    EXPECT_EQ(FloorLabel(*RoomFloor(room)), room == 1001 ? "1O" : std::to_string(room / 100));
  }
}

TEST(Places, TheLobbyLeadsElsewhereOnEveryFloor) {
  using enum Location;
  struct Case {
    Floors floors;
    std::optional<Location> left;
    std::optional<Location> right;
  };
  // The current floor comes first, followed by the floors that lead to the player's hallway and to
  // the maid's. Where those two coincide, as in the row with 13 three times, the maid's hallway
  // wins.
  const Case cases[] = {
      {{0, 13, 15}, VideoPoker, PokerRoom},
      {{1, 13, 15}, Buffet, {}},
      {{7, 13, 15}, {}, {}},
      {{13, 13, 15}, {}, Hallway},
      {{15, 13, 15}, {}, MaidHallway},
      {{13, 13, 13}, {}, MaidHallway},
      {{21, 13, 15}, {}, Restaurant},
  };
  for (const Case& c : cases) {
    const auto beyond = [&](Side edge) -> std::optional<Location> {
      const std::optional<Entry> exit = ExitOf(Elevators, edge, c.floors);
      return exit ? std::optional(exit->location) : std::nullopt;
    };
    EXPECT_EQ(beyond(Side::Left), c.left) << c.floors.currentFloor;
    EXPECT_EQ(beyond(Side::Right), c.right) << c.floors.currentFloor;
  }
}

}  // namespace
}  // namespace krav::casino
