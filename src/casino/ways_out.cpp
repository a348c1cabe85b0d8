/*
 * Ends the run, either with the trip saved to go on later or with the trip finished, and shows the
 * ending that fits. Quitting saves the player's state, going broke does not, and checking out
 * saves it only if the return ticket is still there. Every path that ends the run finishes in
 * QuitGame.
 */
#include "casino/ways_out.h"

#include "casino/dialogs.h"
#include "casino/trip_clock.h"
#include "common/effects/wipes.h"
#include "common/scenes/endings.h"

namespace krav::casino {
namespace {

constexpr Character kDarlene = {"Darlene", {258, 96}};
constexpr Money kFortune = 200'000;
constexpr int kStrandedSeconds = 5;

// QuitGame must not come back: returning from a [[noreturn]] function is undefined behaviour.
[[noreturn]] void FlightHomeEnding(Hub& hub) {
  ShowFlightHome(hub.services, Skippable::ByKey);
  hub.services.QuitGame();
}

[[noreturn]] void StrandedEnding(Hub& hub) {
  ShowStranded(hub.services, hub.player.female(), kStrandedSeconds);
  hub.services.QuitGame();
}

// Only a player who gets home gets to keep what has changed since the last save.
[[noreturn]] void GoHome(Hub& hub) {
  Files& files = hub.services.files;
  const bool hasTicket = !hub.adventure.ticketSold;
  // The save and the end of the trip go into one Together call, the save first.
  files.Together([&] {
    if (hasTicket) hub.SavePlayerState();
    EndTrip(files);
  });
  hub.tripOver = true;
  ClosingBoxWipe(hub.services);
  if (hasTicket) FlightHomeEnding(hub);
  StrandedEnding(hub);
}

[[noreturn]] void GoBroke(Hub& hub) {
  EndTripPenniless(hub.services.files);
  hub.tripOver = true;
  StrandedEnding(hub);
}

// Unlike GoHome and GoBroke, this neither sets tripOver nor ends the trip in the files.
[[noreturn]] void GoHomeRich(Hub& hub) {
  hub.services.ChainProgram("winner");
  // The ending would have saved the money.
  hub.SavePlayerState();
  hub.services.QuitGame();
}

}  // namespace

void QuitMenu(Hub& hub) {
  if (!ChoiceButtons(hub.services, "Call it a day", "Keep playing")) return;
  hub.SavePlayerState();
  ClosingBoxWipe(hub.services);
  hub.services.QuitGame();
}

Next CheckOutDesk(Hub& hub) {
  WaitTicksOrKey(hub.services, kFrontDeskTicks);
  if (hub.adventure.roomNumber == 0) {
    hub.Say(kDarlene, "You haven't checked in yet", 5);
    return hub.Resume(Side::Right);
  }
  hub.Say(kDarlene, "Ready to check out?", 4);
  if (!ChoiceButtons(hub.services, "Go home", "Stay")) return hub.Resume(Side::Right);
  hub.Say(kDarlene, "Have a safe trip", 4);
  WaitTicksOrKey(hub.services, kFrontDeskTicks);
  // GoHome does not return, so this path needs no Next.
  GoHome(hub);
}

void EndTripIfDue(Hub& hub) {
  // All three must hold: without money, the player can still sell the ticket or pawn the watch and
  // play on.
  if (hub.bankroll() <= 0 && hub.adventure.ticketSold && hub.lifetime.watchPawned) GoBroke(hub);
  // Exactly 200,000 is enough, but the trip must be past kWinnersGoHome, not just at it.
  if (hub.bankroll() >= kFortune && hub.tripHours > kWinnersGoHome) GoHomeRich(hub);
}

}  // namespace krav::casino
