#include "support/ring_soak.h"
#include "tables/omaha/omaha.h"
#include "tables/omaha/omaha_game.h"

namespace krav::omaha {
namespace {

class OmahaSoak : public testing::TestWithParam<int> {};

TEST_P(OmahaSoak, EveryChipGoesWhereItShould) {
  const HandAudit audit = ExpectSoundRingTable(omaha::Run, GetParam(), OmahaHouse(GetParam()));
  EXPECT_GT(audit.splitPots, 0);
}

INSTANTIATE_TEST_SUITE_P(AtTheLowestAndHighestStake, OmahaSoak, testing::Values(10, 200));

// With the stacks of a real visit, a thousand hands may go by without a side pot.
void ShortStackTable(Services& services, HandObserver* observer) {
  OmahaGame game(services);
  game.Watch(observer);
  PlayWithShortStacks(services, game, {10, 50, 200, 1'000}, [&] { return game.Shuffle(); });
}

TEST(OmahaShortStacks, EveryChipGoesWhereItShould) {
  HandAudit audit(OmahaHouse(30));
  Soak(Sandbox(), {.stake = 30}, ShortStackTable, 300, audit);
  EXPECT_THAT(audit.faults, testing::IsEmpty());
  EXPECT_GT(audit.sidePots, 30);
  EXPECT_GT(audit.shortAllInsAnswered, 0);
}

}  // namespace
}  // namespace krav::omaha
