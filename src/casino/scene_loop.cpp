/*
 * Drives the hub as a small state machine. Step runs the stage named by a Next value, and the
 * stage's result names the one after it, so an arrival runs through wipe, drawing and input in
 * turn. In the input stage arrow keys step around the ring, while clicks open the inventory or go
 * to DispatchClick, whose action may still ask for a plain walk.
 */
#include "casino/scene_loop.h"

#include "casino/decoration.h"
#include "casino/ways_out.h"
#include "casino/zones.h"
#include "common/effects/wipes.h"

namespace krav::casino {
namespace {

// A figure that stands this near the left edge is as good as out.
constexpr int kLeftThreshold = 12;

Next EnterLocation(Hub& hub) {
  const Location location = hub.location();
  // The housekeeper moves on whenever the player passes the elevators in the casino.
  if (location == Location::Elevators && hub.currentFloor == kCasinoFloor) {
    hub.maidFloor = DrawMaidFloor(hub.services.chance);
  }
  // Two places can be come back to from another program, and so must restore their floor.
  if (location == Location::Room) hub.currentFloor = hub.floors().roomFloor.value_or(kCasinoFloor);
  if (location == Location::WritersPlace) hub.currentFloor = kTopFloor;
  return Next::ShowLocation;
}

Next ShowLocation(Hub& hub) {
  ClosingBoxWipe(hub.services);
  return Next::DrawScene;
}

Next DrawScene(Hub& hub) {
  // Picture, decoration and figure are drawn in that order, since each may lie over the one
  // before.
  ShowScenePicture(hub.services.screen, hub.pictures.Load(PictureRecord(hub.location())));
  DrawDecoration(hub);
  hub.figure.Appear(ForegroundOf(hub));
  EndTripIfDue(hub);
  return Next::InputLoop;
}

Next StepAroundRing(Hub& hub, Side way) {
  if (!IsOnRing(hub.location(), hub.currentFloor)) return Next::InputLoop;
  Entry entry = RingNeighbour(hub.location(), way);
  // Keeps the way the figure was facing, where RingNeighbour would turn it away from the edge it
  // came in by.
  entry.facing = hub.figure.facing();
  return hub.GoTo(entry);
}

Next TakeClick(Hub& hub, SceneClick click) {
  hub.heldSpot.reset();
  // Stored before the click is dispatched, because an action that answers WalkToClick leaves the
  // walk to be done from this target.
  hub.walkTarget = Figure::TargetOf(click);
  if (!hub.figure.PocketHit(click)) return DispatchClick(hub, click);
  hub.ShowInventory();
  return Next::ShowLocation;
}

Next InputLoop(Hub& hub) {
  // Drops presses made during the drawing or an action, so that they do not set off another one.
  hub.services.input.ForgetPresses();
  const Gesture gesture = hub.services.input.WaitKeyOrClick();
  // If QuitMenu returns, the player is staying. Esc or a right click by itself then matches
  // nothing below and the wait starts again.
  if (gesture.key == Key::Esc || gesture.right) QuitMenu(hub);
  if (gesture.key == Key::Left) return StepAroundRing(hub, Side::Left);
  if (gesture.key == Key::Right) return StepAroundRing(hub, Side::Right);
  if (gesture.left) return TakeClick(hub, {hub.services.state, gesture.at});
  return Next::InputLoop;
}

Next WalkToClick(Hub& hub) {
  Figure& figure = hub.figure;
  const int target = hub.walkTarget;
  // A figure already near the left edge leaves at once when the click lies beyond it, without a
  // walk first.
  if (figure.x() <= kLeftThreshold && target <= Figure::kLeftExitTarget) {
    return hub.LeaveBy(Side::Left);
  }
  const bool offRing = hub.location() >= Location::TravelDesk;
  if (offRing && figure.x() == Figure::kRightEnd && target >= Figure::kRightEnd) {
    return Next::InputLoop;
  }

  const std::optional<Side> way = figure.WayTo(target);
  if (!way) return Next::InputLoop;
  // The position is read after the walk. A walk that Walk reports as not staying, or one that ends
  // at 12 or less, such as x = 10, takes the figure out of the place.
  const bool stays = figure.Walk(*way, target) && figure.x() > kLeftThreshold;
  return stays ? Next::InputLoop : hub.LeaveBy(*way);
}

Next Step(Hub& hub, Next next) {
  switch (next) {
    case Next::EnterLocation:
      return EnterLocation(hub);
    case Next::ShowLocation:
      return ShowLocation(hub);
    case Next::DrawScene:
      return DrawScene(hub);
    case Next::WalkToClick:
      return WalkToClick(hub);
    case Next::InputLoop:
      break;
  }
  // Input is handled after the switch so that the function returns a value on every path.
  return InputLoop(hub);
}

}  // namespace

void SceneLoop(Hub& hub, Next next) {
  while (true) next = Step(hub, next);
}

}  // namespace krav::casino
