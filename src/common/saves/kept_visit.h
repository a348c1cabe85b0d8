// What a visit to a game has on disc while it goes on. It is kept whenever the player's money
// moves, so it is written again only when it has changed: at human pace that is a write now and
// then, however often the game asks.
#pragma once

#include <utility>

#include "common/saves/last_written.h"
#include "common/saves/visits.h"

namespace krav {

class KeptVisit {
 public:
  // As KeepResult.
  void Keep(Files& files, const GameResult& result, Money bankroll) {
    kept_.Write({result, bankroll}, [&] { KeepResult(files, result, bankroll); });
  }

 private:
  LastWritten<std::pair<GameResult, Money>> kept_;
};

}  // namespace krav
