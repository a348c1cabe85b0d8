#include "casino/casino.h"

#include "casino/hub.h"
#include "casino/scene_loop.h"
#include "casino/visit.h"
#include "common/saves/cut_short.h"
#include "common/scenes/scene.h"

namespace krav::casino {
namespace {

void RequirePictures(Services& services) {
  const std::string path = services.files.ImageFilePath(kHotelArchive);
  if (services.files.FileExists(path)) return;
  services.sound.Beep();
  throw FatalError(
      "FILE: CASINO.IMG not found\n"
      "\n"
      "Check available hard drive space (2.6MB free space required)\n"
      "and reinstall KRAV per instructions in manual.\n(" +
      services.files.HostName(path) + " " + services.files.NotInMedia() + ")");
}

// A run that has been nowhere yet starts at the front desk, or at the elevators after check-in.
Location StartingLocation(const Hub& hub) {
  if (hub.location() != Location::Entrance && IsInHotel(hub.location())) return hub.location();
  return hub.adventure.roomNumber == 0 ? Location::FrontDesk : Location::Elevators;
}

[[noreturn]] void Play(Hub& hub) {
  SettleVisit(hub);
  hub.services.screen.SetMode(ScreenMode::Scene);
  SceneLoop(hub, hub.GoTo({StartingLocation(hub), Spot::Centre, Side::Right}));
}

}  // namespace

void Run(Services& services) {
  services.ProgramStartup();
  RequirePictures(services);
  Hub hub(services);
  // However the run is cut short, the player has called it a day.
  SaveIfCutShort([&] { Play(hub); }, [&] { hub.SavePlayerState(); });
}

}  // namespace krav::casino
