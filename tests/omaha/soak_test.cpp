#include "support/ring_soak.h"
#include "tables/omaha/omaha.h"

namespace krav::omaha {
namespace {

class OmahaSoak : public testing::TestWithParam<int> {};

TEST_P(OmahaSoak, EveryChipGoesWhereItShould) {
  const HandAudit audit =
      ExpectSoundRingTable(omaha::Run, GetParam(), {.exactlyTwoOwnCards = true});
  EXPECT_GT(audit.splitPots, 0);
}

INSTANTIATE_TEST_SUITE_P(AtTheLowestAndHighestStake, OmahaSoak, testing::Values(10, 200));

}  // namespace
}  // namespace krav::omaha
