/*
 * Gives the staff their lines and the displays their captions. Staff speak through the hub, and
 * most of them end in Resume, which turns the figure and redraws the scene. Displays go through
 * LookAt, which lets the click go on as a walk. None of the handlers takes or pays money, and
 * OrvallesRitual alone sets a flag itself.
 */
#include "casino/staff.h"

#include <initializer_list>

namespace krav::casino {
namespace {

constexpr Character kZippy = {"Zippy", {66, 87}};
constexpr Character kXavier = {"Xavier", {36, 91}};
constexpr Character kNed = {"Ned", {91, 84}};
constexpr Character kWilma = {"Wilma", {221, 91}};
constexpr Character kOrvalle = {"Orvalle", {243, 67}};

constexpr int kWilmasTill = 230;

// George is met in two places, so each caller passes the spot where his mouth is in its picture.
Next AskGeorge(Hub& hub, Point mouth) {
  hub.Say({"George", mouth}, "See the brush", 4);
  return hub.Resume(Side::Left);
}

Next LookAt(Hub& hub, std::initializer_list<std::string_view> captions) {
  // Captions are shown one after another, so a sentence can run over several of them, as in
  // PrizeMoney.
  for (const std::string_view caption : captions) ShowCaption(hub.services, caption);
  return Next::WalkToClick;
}

}  // namespace

Next AskZippyForGames(Hub& hub) {
  hub.Say(kZippy, "Sorry, no games scheduled today", 7);
  return hub.Resume(Side::Right);
}

Next AskZippyAboutScreen(Hub& hub) {
  hub.Say(kZippy, "That is a rerun", 4);
  return hub.Resume(Side::Right);
}

Next AskXavierForComp(Hub& hub) {
  hub.Say(kXavier, "Complimentary buffet?", 5);
  hub.Say(kXavier, "Sure thing", 2);
  return hub.Resume(Side::Right);
}

Next AskGeorgeInPokerRoom(Hub& hub) { return AskGeorge(hub, {202, 96}); }

Next AskGeorgeInTournamentArea(Hub& hub) { return AskGeorge(hub, {172, 96}); }

Next AskNedForTable(Hub& hub) {
  hub.Pause(kLookUpTicks);
  hub.Say(kNed, "Sorry, we're full", 3);
  // The tip about the live game is added in about one visit out of three.
  if (hub.services.chance.OneIn(3)) {
    hub.Pause(kAfterthoughtTicks);
    hub.Say(kNed, "I hear there's a live-one", 5);
    hub.Say(kNed, "in $1O-$2O Hold'em", 6);
  }
  return hub.Resume(Side::Left);
}

Next WilmaTurnsAway(Hub& hub) {
  hub.WalkTo(kWilmasTill);
  hub.Pause(kLookUpTicks);
  hub.Say(kWilma, "You need a comp from poker", 8);
  // The target one past the right end makes the figure turn and walk to the edge. LeaveBy then
  // makes the actual move, from the buffet to the elevators.
  hub.WalkTo(Figure::kRightEnd + 1);
  return hub.LeaveBy(Side::Right);
}

Next OrvallesRitual(Hub& hub) {
  hub.Pause(kLookUpTicks);
  hub.Say(kOrvalle, "Repeat with me 3 times", 5);
  // With the opening and the two closing lines this makes nine spoken lines in all.
  for (int time = 0; time < 3; ++time) {
    hub.Say(kOrvalle, "I am a lucky player", 5);
    hub.Say(kOrvalle, "A powerful winning force surrounds me", 8);
  }
  hub.Say(kOrvalle, "Thank you", 2);
  hub.Say(kOrvalle, "Go win", 2);
  // Set after the whole ritual has been played. Like the hub's other unsaved flags, it is
  // forgotten after a game.
  hub.tipsHeard = true;
  return hub.Resume(Side::Left);
}

Next LockedDoor(Hub& hub) { return LookAt(hub, {"It's locked"}); }

Next HallOfFame(Hub& hub) {
  return LookAt(hub, {"Sandcrest Poker Hall of Fame", "Play well and someday, maybe?"});
}

Next PastChampions(Hub& hub) {
  return LookAt(hub, {"Past World Champions", "Get that buy-in and maybe?"});
}

Next PrizeMoney(Hub& hub) {
  return LookAt(hub, {"$1,OOO,OOO in cold cash", "If you win the Tarravel",
                      "of Poker, you will win", "that much money"});
}

}  // namespace krav::casino
