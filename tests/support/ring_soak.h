// The soak of a ring table, with all that is expected of it.
#pragma once

#include <gmock/gmock.h>

#include "support/soak.h"

namespace krav {

// Returns the audit.
inline HandAudit ExpectSoundRingTable(const WatchedProgram& program, int stake,
                                      HouseRules rules = {}) {
  constexpr int kHands = 1'000;
  SCOPED_TRACE("at a stake of " + std::to_string(stake));
  HandAudit audit(rules);
  const std::string next =
      Soak(Sandbox(), {.bankroll = 5'000'000, .stake = stake, .machine = {.seed = 1U + stake}},
           program, kHands, audit);
  EXPECT_EQ(next, "casino");
  EXPECT_THAT(audit.faults, testing::IsEmpty());
  EXPECT_EQ(audit.hands, kHands);
  EXPECT_GT(audit.sidePots, 0);
  return audit;
}

}  // namespace krav
