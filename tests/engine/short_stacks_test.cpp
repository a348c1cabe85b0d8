// The real opponents are seldom all in. These are in nearly every hand, for any amount at all.
#include <gmock/gmock.h>

#include "support/ring_soak.h"
#include "support/soak.h"
#include "tables/engine/ring_flop_game.h"

namespace krav {
namespace {

Decision Anything(const Turn& turn, Chance& chance) {
  if (chance.OneIn(8)) return Decision::PutIn(turn.toCall + chance.Below(100));
  constexpr Action kActions[] = {Action::Fold, Action::Fold, Action::Call,
                                 Action::Call, Action::Call, Action::Raise};
  return chance.Pick(kActions);
}

void ShortStackTable(Services& services, HandObserver* observer) {
  RingFlopGame game(services, {{}, std::make_shared<LimitBetting>(), Anything}, {});
  game.Watch(observer);
  PlayWithShortStacks(services, game, {10, 50, 200, 1'000}, [&] { return game.Shuffle(); });
}

TEST(ShortStacks, EveryChipGoesWhereItShould) {
  HandAudit audit({.rake = HouseRake{}});  // a plain table, whose dealer takes no tip
  Soak(Sandbox(), {.stake = 30}, ShortStackTable, 1'200, audit);
  EXPECT_THAT(audit.faults, testing::IsEmpty());
  EXPECT_GT(audit.sidePots, 1'000);
  EXPECT_GT(audit.shortAllInsAnswered, 0);
}

}  // namespace
}  // namespace krav
