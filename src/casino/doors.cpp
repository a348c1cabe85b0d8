/*
 * Moves the figure through a doorway and on to the next location, with one doorway position and
 * entry side for each destination.
 */
#include "casino/doors.h"

namespace krav::casino {
namespace {

constexpr int kDoorwayTicks = 6;

Next GoThrough(Hub& hub, Point doorway, Entry entry) {
  StepThrough(hub, doorway);
  return hub.GoTo(entry);
}

}  // namespace

void StepThrough(Hub& hub, Point doorway) {
  // The figure has to go first, because the sprite shows it in the doorway and both would
  // otherwise be visible.
  hub.figure.Vanish();
  hub.services.screen.DrawSprite(hub.services.LoadImage(hub.player.female() ? "enterf" : "enter"),
                                 doorway);
  hub.Pause(kDoorwayTicks);
}

Next EnterShop(Hub& hub) { return GoThrough(hub, {46, 64}, FromLeft(Location::Shop)); }

Next EnterTravelDesk(Hub& hub) { return GoThrough(hub, {31, 63}, FromLeft(Location::TravelDesk)); }

Next EnterPawnShop(Hub& hub) { return GoThrough(hub, {176, 63}, FromRight(Location::PawnShop)); }

Next EnterShowLounge(Hub& hub) { return GoThrough(hub, {135, 63}, FromLeft(Location::ShowLounge)); }

Next EnterRoom(Hub& hub) { return GoThrough(hub, {82, 74}, FromLeft(Location::Room)); }

}  // namespace krav::casino
