// The soak of a ring table, with all that is expected of it.
#pragma once

#include <gmock/gmock.h>

#include "support/soak.h"
#include "tables/engine/game.h"

namespace krav {

// Returns the audit.
inline HandAudit ExpectSoundRingTable(const WatchedProgram& program, int stake,
                                      const HouseRules& rules) {
  constexpr int kHands = 1'000;
  SCOPED_TRACE("at a stake of " + std::to_string(stake));
  HandAudit audit(rules);
  const std::string next =
      Soak(Sandbox(), {.bankroll = 5'000'000, .stake = stake, .machine = {.seed = 1U + stake}},
           program, kHands, audit);
  EXPECT_EQ(next, "casino");
  EXPECT_THAT(audit.faults, testing::IsEmpty());
  EXPECT_EQ(audit.hands, kHands);
  return audit;
}

// Hand after hand until the player cashes in, with stacks drawn afresh up to one of `depths`.
inline void PlayWithShortStacks(Services& services, Game& game, std::array<int, 4> depths,
                                const std::function<Deck()>& newDeck) {
  constexpr int kCashIn = 2;
  services.state.dealerName = "Sally";
  Table& table = game.table();
  do {
    for (const Seat seat : table.seats()) {
      table[seat].stack = services.chance.RandomInt(1, services.chance.Pick(depths));
    }
    game.StartHand();
    game.PlayHand(newDeck());
    table.handsPlayed += kHandsPerDealer / 2;  // so that every other pot is raked
  } while (game.view().TableMenuBar({"Deal", "New deck", "Cash in"}) != kCashIn);
}

}  // namespace krav
