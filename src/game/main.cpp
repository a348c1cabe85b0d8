/*
 * Runs the start-up and then the main menu, which does not return.
 */
#include "game/main_menu.h"
#include "game/start_up.h"

extern "C" void KravMain(krav::Services& services) {
  krav::game::StartUp(services);
  krav::game::RunMainMenu(services);
}
