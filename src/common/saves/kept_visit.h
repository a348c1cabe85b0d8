// What a visit to a game has on disc while it goes on. It is kept whenever the player's money
// moves, so it is written again only when it has changed: at human pace that is a write now and
// then, however often the game asks.
#pragma once

#include <optional>
#include <tuple>

#include "common/saves/visits.h"

namespace krav {

class KeptVisit {
 public:
  // As KeepResult.
  void Keep(Files& files, const GameResult& result, Money bankroll) {
    const Kept now = {result.buyIn, result.cashOut, bankroll};
    if (now == kept_) return;
    KeepResult(files, result, bankroll);
    kept_ = now;
  }

 private:
  // The rest of a visit's result does not change while it lasts.
  using Kept = std::tuple<Money, Money, Money>;
  std::optional<Kept> kept_;
};

}  // namespace krav
