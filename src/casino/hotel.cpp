/*
 * Runs the front desk, the housekeeper and the reading matter. The desk and the housekeeper work
 * together through the hub's messageLight: once she has mentioned it, the next call at the desk
 * brings the wire, if none has come yet. Reading is handed over to other programs.
 */
#include "casino/hotel.h"

#include "casino/books.h"
#include "casino/dialogs.h"
#include "casino/ways_out.h"

namespace krav::casino {
namespace {

constexpr Character kAlice = {"Alice", {146, 98}};
constexpr Character kOlga = {"Olga", {95, 95}};
constexpr Money kWire = 1'000;

void CheckIn(Hub& hub) {
  hub.Say(kAlice, "Welcome to Dravic's Sandcrest", 5);
  // A room number other than 0 is what marks the guest as checked in, so later visits go on to the
  // messages.
  hub.adventure.roomNumber = DrawRoomNumber(hub.services.chance);
  hub.Say(kAlice, "Here is your room key", 5);
  hub.Say(kAlice, "Your bags have been sent up", 6);
  hub.Say(kAlice, "Good luck", 2);
}

// Uncle Harry sometimes thinks of a relative in need. A lit message light is always him.
bool WireHasCome(Hub& hub) {
  if (hub.uncleHarryWired) return false;
  // The light brings the wire whatever the bankroll. Without it the guest must hold under 1,000
  // and draw a share of 100 to 199, about one visit in five at 500.
  return hub.messageLight || (hub.bankroll() < kWire && hub.DrawShareOfBankroll(100) == 1);
}

}  // namespace

Next CheckInDesk(Hub& hub) {
  WaitTicksOrKey(hub.services, kFrontDeskTicks);
  if (hub.adventure.roomNumber == 0) {
    CheckIn(hub);
  } else if (WireHasCome(hub)) {
    hub.uncleHarryWired = true;
    hub.Receive(kWire);
    hub.Say(kAlice, "Your Uncle Harry wired you $1,OOO", 8);
  } else {
    hub.Say(kAlice, "No messages", 3);
  }
  return hub.Resume(Side::Right);
}

Next HousekeeperTalk(Hub& hub) {
  hub.Pause(kLookUpTicks);
  // Before check-in roomFloor is empty and equals no floor, so she just says hello.
  if (hub.currentFloor == hub.floors().roomFloor && !hub.messageLight) {
    hub.Say(kOlga, "Your message light is on", 5);
    hub.Say(kOlga, "Check with the front desk", 5);
    hub.messageLight = true;
  } else {
    hub.Say(kOlga, "Hello", 2);
  }
  return hub.Resume(Side::Right);
}

Next LifetimeRecords(Hub& hub) { return hub.HandOver("vok"); }

Next ReadText(Hub& hub, int bookNumber) {
  // Has to be set before the hand-over, which does not return if the program starts.
  hub.services.state.bookNumber = bookNumber;
  return hub.HandOver("books");
}

Next ReadMagazine(Hub& hub) {
  const std::optional<int> article =
      SelectMenu(hub.services, "R A I L B I R D   M A G A Z I N E", "SELECT ARTICLE",
                 {"Blackjack", "Omaha Poker", "Seven Stud Poker", "Video Poker"});
  // The menu's order must match the numbering from kFirstArticle: the third entry gives
  // kFirstArticle + 2.
  return article ? ReadText(hub, kFirstArticle + *article) : Next::DrawScene;
}

Next GoToBed(Hub& hub) {
  QuitMenu(hub);
  return hub.Resume(Side::Right);
}

}  // namespace krav::casino
