/*
 * Runs the shared soak of a ring table on hold'em at six stakes.
 */
#include "support/ring_soak.h"
#include "tables/holdem/holdem.h"

namespace krav::holdem {
namespace {

class HoldemSoak : public testing::TestWithParam<int> {};

TEST_P(HoldemSoak, EveryChipGoesWhereItShould) {
  // Without a split pot, dividing one would go untested.
  EXPECT_GT(ExpectSoundRingTable(holdem::Run, GetParam(), HoldemHouse(GetParam())).splitPots, 0);
}

INSTANTIATE_TEST_SUITE_P(AtEveryStake, HoldemSoak, testing::Values(10, 20, 30, 50, 100, 200));

}  // namespace
}  // namespace krav::holdem
