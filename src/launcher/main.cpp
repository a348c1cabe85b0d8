// krav: opens the window, installs the game if need be, and runs the launcher.
#include "launcher/launcher.h"
#include "platform/sdl/sdl_device.h"
#include "standins/installer/installer.h"

int main() {
  using namespace krav;
  try {
    const std::unique_ptr<Device> desktop = OpenSdlDevice();
    Services services(*desktop, DefaultHostFolders());
    Installer installer;
    const auto installAndLaunch = [&](Services&) {
      installer.Install(services);
      launcher::Run(services);
    };
    return services.Run(installAndLaunch, launcher::Run);
  } catch (const FatalError& error) {
    PrintComplaint(error.what());
    return EXIT_FAILURE;
  }
}
