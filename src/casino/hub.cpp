/*
 * Carries out what the actions share: moving between places, saving the trip and starting other
 * programs. An action changes the hub's state and ends in Resume, GoTo, LeaveBy or HandOver, whose
 * result tells the scene loop how much to show again. Starting a program saves first and comes
 * back just when the start fails.
 */
#include "casino/hub.h"

#include <string>

#include "casino/trip_clock.h"
#include "common/effects/wipes.h"
#include "common/scenes/inventory.h"
#include "common/scenes/scene.h"
#include "common/text/layout.h"

namespace krav::casino {

// The figure needs player.female(), which is ready because the Traveller base is built before the
// members.
Hub::Hub(Services& resident)
    : Traveller(ReadTraveller(resident)),
      services(resident),
      pictures(resident.files, kHotelArchive),
      figure(resident, player.female()),
      tripHours(ReadTripHours(resident.files)) {}

Money Hub::DrawShareOfBankroll(Money unit) {
  // Rounds to whole money first, then drops the broken unit: a quarter of 1,000 in units of 100 is
  // 250, which gives 2.
  return RoundHalfEven(services.chance.Random() * services.state.bankroll) / unit;
}

void Hub::WalkToCounter(int x) {
  WalkTo(x);
  figure.FaceCounter();
}

void Hub::ShowInventory() {
  InventoryScreen(services, *this, TournamentNotice(tripHours, bankroll()));
}

Next Hub::Resume(Side facing) {
  figure.Face(facing);
  return Next::DrawScene;
}

Next Hub::GoTo(Entry entry) {
  if (entry.spot != Spot::LeftEnd && entry.spot != Spot::RightEnd) heldSpot = entry.spot;
  services.state.location = entry.location;
  // A held spot wins over the entry's own. After an entry at the centre, stepping to a neighbour
  // by arrow key keeps the figure at the centre instead of putting it at an edge.
  figure.Place(static_cast<int>(heldSpot.value_or(entry.spot)));
  figure.Face(entry.facing);
  return Next::EnterLocation;
}

Next Hub::LeaveBy(Side edge) {
  if (const std::optional<Entry> exit = ExitOf(location(), edge, floors())) {
    // A comp is good for one meal.
    if (location() == Location::Buffet) compEarned = false;
    return GoTo(*exit);
  }
  // A closed edge leaves the figure standing there, turned back towards the room.
  figure.Place(edge == Side::Left ? Figure::kLeftEnd : Figure::kRightEnd);
  return Resume(edge == Side::Left ? Side::Right : Side::Left);
}

Next Hub::HandOver(std::string_view program) {
  ClosingBoxWipe(services);
  StartProgram(program);
  return ApologiseFor(program);
}

void Hub::StartProgram(std::string_view program) {
  SavePlayerState();
  services.screen.ResetPalette();
  services.ChainProgram(program);
}

Next Hub::ApologiseFor(std::string_view program) {
  // Runs when the program did not start. Scene mode is set again before the caption, and the
  // DrawScene from Resume brings back the picture that was wiped.
  services.StayAfterFailedHandOver();
  services.screen.SetMode(ScreenMode::Scene);
  ShowCaption(services, "Cannot start " + std::string(program) + ".chn");
  return Resume(Side::Right);
}

void Hub::SavePlayerState() {
  if (tripOver) return;
  Files& files = services.files;
  files.Together([&] {
    WriteAdventureState(files, adventure);
    WriteSavedBankroll(files, services.state.bankroll);
    WriteLifetimeFlags(files, lifetime);
  });
}

}  // namespace krav::casino
