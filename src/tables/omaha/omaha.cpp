/*
 * Runs ProgramStartup, builds an OmahaGame, attaches the observer before play begins and hands the
 * game to PlayRingTable.
 */
#include "tables/omaha/omaha.h"

#include "tables/engine/ring_table.h"
#include "tables/omaha/omaha_game.h"

namespace krav::omaha {

void Run(Services& services, HandObserver* observer) {
  services.ProgramStartup();
  OmahaGame game(services);
  game.Watch(observer);
  PlayRingTable(services, game, {GameCode::Omaha});
}

}  // namespace krav::omaha
