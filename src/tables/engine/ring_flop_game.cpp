/*
 * Moves the button, posts the blinds and sets the rake for a ring table, on top of what FlopGame
 * does.
 */
#include "tables/engine/ring_flop_game.h"

namespace krav {

RingFlopGame::RingFlopGame(Services& services, GameRules rules, FlopStyle style)
    : FlopGame(services, std::move(rules), style) {
  // StartHand moves the button on before the first deal, so this seat is the one before the first
  // button.
  table_.buttonSeat = services.chance.Pick(table_.seats());
}

void RingFlopGame::StartHand() {
  FlopGame::StartHand();
  table_.buttonSeat = table_.after(table_.buttonSeat);
  view_.DrawButton();
}

void RingFlopGame::PostBlinds() {
  table_.smallBlindSeat = table_.seatAtPosition(kSmallBlind);
  table_.bigBlindSeat = table_.seatAtPosition(kBigBlind);
  AskForBlinds();
  Post(table_.smallBlindSeat, table_.stakeUnit / 2);
  Post(table_.bigBlindSeat, table_.stakeUnit);
}

Rake RingFlopGame::RakeDue(const Table& table) const {
  // The blinds alone make one and a half units: at a unit of 20, a pot of 10 + 20 = 30 goes
  // unraked.
  const bool onlyBlinds = table.pot <= table.stakeUnit * 3 / 2;
  return IsLowStake(table.stakeUnit) && onlyBlinds ? Rake{} : RakeOf(table);
}

}  // namespace krav
