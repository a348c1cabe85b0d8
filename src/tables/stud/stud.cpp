/*
 * Plays stud at the ring table: the program starts up before the game is built, and the observer
 * is attached before any hand.
 */
#include "tables/stud/stud.h"

#include "tables/engine/ring_table.h"
#include "tables/stud/stud_game.h"

namespace krav::stud {

void Run(Services& services, HandObserver* observer) {
  services.ProgramStartup();
  StudGame game(services);
  game.Watch(observer);
  PlayRingTable(services, game,
                {.gameCode = GameCode::Stud, .rebuy = " buy-in ", .shortBuyInAfter = 2});
}

}  // namespace krav::stud
