// A short trip in the real window, at real speed, with whatever cards chance deals.
//
// The game forgets a click that comes while it is busy, so the player acts only on a screen that
// waits for them, and counts on seeing nothing that goes by of itself.
#include <gtest/gtest.h>

#include "common/saves/trip.h"
#include "common/scenes/scene.h"
#include "common/text/money_text.h"
#include "support/hub_trip.h"
#include "support/selector.h"
#include "window/real_game.h"

namespace krav {
namespace {

constexpr int kMenuBarRow = 227;
constexpr Point kSelectorCorner = {250, 170};
constexpr Point kBareFloor = {160, 196};
// Of a figure who stands in the middle of a scene.
constexpr Point kPocket = {170, 117};

void PassTheTitle(const RealGame& game) {
  game.AwaitText("a seat at the final table");
  game.Press("Return");
}

void Register(const RealGame& game) {
  game.Choose("SPECIAL THANKS TO");
  game.AwaitText("PLAYER REGISTRATION FORM");
  game.Type("Ada");
  game.Press("Return");
  game.Type("Marsh");
  game.AwaitText("Marsh");
  game.Choose("OK");
}

void SelectAda(const RealGame& game) {
  game.Choose("Select Player");
  game.Choose("Ada Marsh");
}

// Only a hotel that waits for the player answers a right click with its question.
void AwaitTheHotel(const RealGame& game) {
  game.Await("the hotel", [&](const Glance& glance) {
    if (glance.Find("Keep playing")) return true;
    game.RightClick();
    return false;
  });
  game.Choose("Keep playing");
  game.Await("the question to go",
             [](const Glance& glance) { return !glance.Find("Keep playing"); });
}

// Left clicks hurry the flight along, and right clicks find out when it is over.
void Fly(const RealGame& game) {
  bool left = false;
  game.Await("the landing", [&](const Glance& glance) {
    if (glance.Find("Keep playing")) return true;
    left = !left;
    left ? game.Click(kBareFloor, kSceneScreen) : game.RightClick();
    return false;
  });
}

// From the first run to the landing.
void StartATrip(const RealGame& game) {
  PassTheTitle(game);
  Register(game);
  SelectAda(game);
  game.Choose("Good luck!");
  Fly(game);
}

void Use(const RealGame& game, Hotspot hotspot) {
  AwaitTheHotel(game);
  game.Click(hotspot.at, kSceneScreen);
}

void SitDownAtHoldem(const RealGame& game) {
  AwaitTheHotel(game);
  for (int scene = 0; scene < 3; ++scene) game.Press("Right");
  Use(game, hotspot::kPokerRoom);
  game.Choose("Texas Hold'em");
  game.Choose("$1O-$2O");
  game.AwaitText("$5,OOO");
  game.Click(kSelectorCorner + selector::kOk, kTableScreen);
}

// True once the hand is over. A right click moves a showdown along, and presses no button.
bool CheckOrCall(const RealGame& game) {
  std::optional<Point> button;
  game.Await("the player's turn", [&](const Glance& glance) {
    if (glance.FindInRow("Cash in", kMenuBarRow)) return true;
    button = glance.FindInRow("Check", kMenuBarRow);
    if (!button) button = glance.FindInRow("Call", kMenuBarRow);
    if (!button) game.RightClick();
    return button.has_value();
  });
  if (button) game.Click(*button);
  return !button;
}

TEST(ShortTrip, TheMoneyFromAHandOfHoldemIsThereInTheNextRun) {
  const VirtualDisplay display;
  const Sandbox sandbox;

  RealGame game(sandbox);
  StartATrip(game);
  Use(game, hotspot::kCheckIn);
  SitDownAtHoldem(game);
  while (!CheckOrCall(game)) continue;
  game.Choose("Cash in");
  const Glance summary = game.AwaitText("Buy-in   : $5,OOO");
  ASSERT_EQ(game.Close(), 0);

  const std::string money = FormatMoney(ReadSavedBankroll(sandbox.files()).value());
  EXPECT_TRUE(summary.Find("Cash out : " + money + " "));
  EXPECT_NE(ReadAdventureState(sandbox.files()).roomNumber, 0);

  RealGame nextRun(sandbox);
  PassTheTitle(nextRun);
  SelectAda(nextRun);
  AwaitTheHotel(nextRun);
  nextRun.Click(kPocket, kSceneScreen);
  EXPECT_TRUE(nextRun.AwaitText("Your bankroll: ").Find("Your bankroll: " + money + " "));
  EXPECT_EQ(nextRun.Close(), 0);
}

// The borders of a window that is not 4:3 are no part of the game, whichever way it is stretched: a
// click there must not walk out of the room as one on the picture's edge beside it would, and a
// right click there must not ask to call it a day.
TEST(ShortTrip, AClickInTheBordersBesideThePictureDoesNothing) {
  const VirtualDisplay display;
  const Sandbox sandbox;

  RealGame game(sandbox);
  StartATrip(game);
  AwaitTheHotel(game);

  const auto clickBorders = [&](Size window, auto&& besides) {
    game.Resize(window);
    const Rect all = game.area();
    const Rect shown = game.picture();
    const Point floor =
        shown.topLeft() + Stretched({kSceneCorner.x, kBareFloor.y}, kSceneScreen, shown.size());
    for (const Point border : besides(all, shown, floor)) {
      game.Click(border);
      game.RightClick();
    }
  };
  clickBorders({1600, 960}, [](Rect all, Rect shown, Point floor) {
    return std::vector<Point>{{(all.left + shown.left) / 2, floor.y},
                              {(shown.right + all.right) / 2, floor.y}};
  });
  clickBorders({1200, 1200}, [](Rect all, Rect shown, Point floor) {
    return std::vector<Point>{{floor.x, (all.top + shown.top) / 2},
                              {floor.x, (shown.bottom + all.bottom) / 2}};
  });

  // Had any of them walked or asked, the figure would not be there to be clicked.
  game.Click(kPocket, kSceneScreen);
  EXPECT_TRUE(game.AwaitText("Your bankroll: ").Find("Your bankroll: $5,OOO "));
  EXPECT_EQ(game.Close(), 0);
}

}  // namespace
}  // namespace krav
