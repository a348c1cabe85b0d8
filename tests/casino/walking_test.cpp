/*
 * Checks how the player's figure moves through the hub: its steps on the floor, the ring of
 * places, the elevator, and the pockets that open over a scene. The game records what it draws,
 * and the tests read positions and records from there or compare pixels of the front page. Places
 * on the ring are numbered, and walking off an edge goes one up or one down.
 */
#include "casino/hotel_fixture.h"

namespace krav::casino {
namespace {

using enum Location;
using Walking = Hotel;

// The figure's frames since the last input, as record and x.
std::vector<std::pair<int, int>> Frames(const Playthrough& game) {
  std::vector<std::pair<int, int>> frames;
  for (const Happening& it : game.happenings()) {
    if (it.name == "male") frames.emplace_back(it.record, it.at.x);
  }
  return frames;
}

TEST_F(Walking, TheFigureTurnsStridesAndStopsJustPastItsTarget) {
  Start(5'000);
  game->Click({134, 190});
  // The first frame turns the figure where it stands, at 150. Five steps of 7 to the left then
  // bring it to 115.
  const std::vector<std::pair<int, int>> stride = {{1, 150}, {3, 143}, {4, 136},
                                                   {2, 129}, {5, 122}, {2, 115}};
  EXPECT_EQ(Frames(*game), stride);
}

TEST_F(Walking, GoesAroundTheRingBothWaysOnFoot) {
  // Indexed by the number of the place. The ring has 13 places and starts here at the front desk,
  // number 1; step 14 comes back to it, as 14 % 13 = 1.
  constexpr int kRecords[] = {24, 8, 19, 7, 14, 2, 17, 22, 15, 1, 12, 20, 21};
  Start(5'000);
  ASSERT_EQ(location(), FrontDesk);
  for (int step = 2; step <= 14; ++step) {
    trip->WalkOff(Side::Right);
    EXPECT_TRUE(game->drew("casino", kRecords[step % 13])) << step;
    // A walk to the right ends in record 8 near the left edge of the new scene; a walk to the left
    // ends in record 2 near the right edge.
    EXPECT_EQ(Frames(*game).back(), std::pair(8, 10));
  }
  for (int step = 13; step >= 1; --step) {
    trip->WalkOff(Side::Left);
    // The way back passes number 0 first, since 13 % 13 = 0, and ends at 1 after the full ring.
    EXPECT_EQ(location(), Location{step % 13});
    EXPECT_EQ(Frames(*game).back(), std::pair(2, 275));
  }
}

TEST_F(Walking, TheArrowKeysKeepTheFigureInTheMiddleUntilTheFirstClick) {
  Start(5'000);
  game->Press("left");
  EXPECT_EQ(Frames(*game).back(), std::pair(8, 150));
  // After this click the next key brings the figure in at the edge, at 275, rather than in the
  // middle at 150.
  game->Click({164, 190});
  game->Press("left");
  // Two places to the left of number 1, by way of 0, is the end of the ring.
  EXPECT_EQ(location(), ShowDoor);
  EXPECT_EQ(Frames(*game).back(), std::pair(8, 275));
}

TEST_F(Walking, ReachesEveryPlaceOffTheRingAndFindsTheWayBack) {
  constexpr std::pair<Location, int> kRecords[] = {
      {TravelDesk, 23}, {Shop, 9},        {PawnShop, 13}, {Hallway, 10},     {Room, 16},
      {ShowLounge, 3},  {Restaurant, 18}, {Buffet, 6},    {MaidHallway, 11}, {WritersPlace, 25}};
  SetTrip(1415);
  Start(5'000);
  // A player who has a room starts at the elevators, though Start asks for the entrance; without a
  // saved trip it is the front desk.
  EXPECT_EQ(location(), Elevators);
  for (const auto& [place, record] : kRecords) {
    trip->GoTo(place);
    EXPECT_TRUE(game->drew("casino", record)) << record;
    // Off the ring the right arrow key must leave the player where they are.
    game->Press("right");
    EXPECT_EQ(location(), place);
  }
  trip->GoTo(FrontDesk);
}

TEST_F(Walking, TheElevatorStopsAtEveryFloorAndLightsItsLamp) {
  // The index is the floor's number inside the game. It matches the label from 2 to 12 and then
  // falls one behind, as 13 is left out: index 13 reads "14", and 20 reads "21".
  const std::string labels[] = {"L",  "M",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "1O",
                                "11", "12", "14", "15", "16", "17", "18", "19", "2O", "21", "SR"};
  Start(5'000, Elevators);
  for (int floor = 21; floor >= 0; --floor) {
    trip->Ride(floor);
    const auto& happenings = game->happenings();
    // Searches from the end, because the label wanted is the last text drawn after the ride.
    const auto label =
        std::find_if(happenings.rbegin(), happenings.rend(),
                     [](const Happening& it) { return it.kind == Happening::Kind::Text; });
    EXPECT_EQ(label->name, labels[floor]);
    for (int lamp = 0; lamp <= 21; ++lamp) {
      // Compares all 22 lamps, so a lamp left lit from an earlier floor fails as surely as one
      // that stays dark.
      EXPECT_EQ(pixel({54 + 3 * lamp, 64}) == Colour::White, lamp == floor) << lamp;
    }
  }
}

TEST_F(Walking, APlayerWhoComesBackFromReadingIsStillUpstairs) {
  SetTrip(1415);
  for (const auto& [place, floor] : {std::pair(Room, "14"), std::pair(WritersPlace, "SR")}) {
    // The start names a place but no floor, so the floor has to follow from the place: room 1415
    // means 14, and the writer's place means SR.
    Start(5'000, place);
    trip->WalkOff(Side::Left);
    trip->WalkOff(Side::Left);
    EXPECT_EQ(location(), Elevators);
    EXPECT_TRUE(game->saw(floor)) << floor;
  }
}

TEST_F(Walking, ThePocketsOpenInTheCabinAndThePanelComesBack) {
  Start(5'000, Elevators);
  game->Click({136, 106});
  // Taken after the first click, so that what the click opened in the cabin is part of the picture
  // that must return.
  const Picture cabin = game->services().screen.page(Page::Front);
  game->Click({120, 1});
  game->Click({120, 18});
  game->Click({69, 113});
  EXPECT_TRUE(game->saw("Your bankroll: $5,OOO"));
  game->Press("esc");
  EXPECT_TRUE(
      std::ranges::equal(game->services().screen.page(Page::Front).pixels(), cabin.pixels()));
}

TEST_F(Walking, ThePocketsShowAndNameWhatIsCarried) {
  RegisterWoman(sandbox);
  SetTrip(1012, true);
  sandbox.Write("player1.ltr", NumberLines({1, 0}));
  Start(12'000);
  trip->OpenInventory();
  // 12,000 contains two whole bundles of 5,000, which agrees with the two pictures expected.
  EXPECT_EQ(std::ranges::count(game->happenings(), "cash", &Happening::name), 2);
  EXPECT_TRUE(game->drew("cnote") && game->drew("watch") && game->saw("A.M."));
  // The trip was set up with the ticket sold, so it must be missing from the pockets, while the
  // watch has not been pawned and is there.
  EXPECT_FALSE(game->drew("ticket"));

  constexpr std::pair<Point, std::string_view> kItems[] = {{{520, 200}, "Key to Room 1O12 at"},
                                                           {{500, 260}, "gold railroad watch"},
                                                           {{280, 260}, "Cash"},
                                                           {{100, 225}, "Bundles of 5 G's"},
                                                           {{530, 115}, "Female  Age: 34"}};
  for (const auto& [at, caption] : kItems) {
    game->Click(at);
    EXPECT_TRUE(game->saw(caption)) << caption;
    // Puts the caption away, so that the next click reaches an item again.
    game->Press("enter");
  }
  // A click between the items must draw nothing and leave the pockets open.
  game->Click({400, 220});
  EXPECT_TRUE(game->happenings().empty());
  game->Click({10, 10});
  // Back in the scene the figure comes from the other set of pictures, because a woman was
  // registered.
  EXPECT_TRUE(game->drew("female", 8));
}

}  // namespace
}  // namespace krav::casino
