/*
 * Sets up a hold'em table and plays it. After ProgramStartup it takes the stake unit, builds a
 * RingFlopGame from a table style, limit betting and Decide for the computer seats, attaches the
 * observer, which is null by default, and hands the game to PlayRingTable.
 */
#include "tables/holdem/holdem.h"

#include "tables/engine/ring_flop_game.h"
#include "tables/engine/ring_table.h"
#include "tables/holdem/players.h"

namespace krav::holdem {

void Run(Services& services, HandObserver* observer) {
  services.ProgramStartup();
  const Money unit = services.state.stakeUnit;
  // The tip threshold grows with the stakes: a unit of 10 puts potAbove at 50.
  const TableStyle style = {
      .betPile = {.clicks = [](PiledChip chip) { return chip.belowOfKind > 0 || chip.addsToBet; }},
      .potRattles = 2,
      .newDealersCard = {320, 50},
      .buyInTicks = 10,
      .raking = "Raking this pot.",
      .tip = TipCustom{.potAbove = 5 * unit, .ticks = 10, .thanks = "Thank you."},
  };
  RingFlopGame game(services, {style, std::make_shared<LimitBetting>(), Decide},
                    {.blindsPlease = "Blinds, please.", .pausesAfterUnbetFlop = false});
  game.Watch(observer);
  PlayRingTable(services, game, {GameCode::Holdem});
}

}  // namespace krav::holdem
