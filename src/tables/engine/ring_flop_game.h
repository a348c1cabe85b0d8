// Hold'em or Omaha at a ring table, where every seat is always taken.
#pragma once

#include "tables/engine/flop_game.h"

namespace krav {

class RingFlopGame : public FlopGame {
 public:
  RingFlopGame(Services& services, GameRules rules, FlopStyle style);

  void StartHand() override;

 private:
  void PostBlinds() override;
  // When the first round has been bet.
  Rake RakeDue(const Table& table) const override;
};

}  // namespace krav
