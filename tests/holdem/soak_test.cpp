#include "support/soak.h"

#include <gmock/gmock.h>

#include "tables/holdem/holdem.h"

namespace krav::holdem {
namespace {

class HoldemSoak : public testing::TestWithParam<int> {};

TEST_P(HoldemSoak, EveryChipGoesWhereItShould) {
  constexpr int kHands = 1'000;
  const int stake = GetParam();
  HandAudit audit;
  const std::string next =
      Soak(Sandbox(), {.bankroll = 5'000'000, .stake = stake, .machine = {.seed = 1U + stake}},
           holdem::Run, kHands, audit);
  EXPECT_EQ(next, "casino");
  EXPECT_THAT(audit.faults, testing::IsEmpty());
  EXPECT_EQ(audit.hands, kHands);
  EXPECT_GT(audit.sidePots, 0);
  EXPECT_GT(audit.splitPots, 0);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStake, HoldemSoak, testing::Values(10, 20, 30, 50, 100, 200));

}  // namespace
}  // namespace krav::holdem
