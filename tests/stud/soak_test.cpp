#include <algorithm>

#include "support/ring_soak.h"
#include "tables/stud/stud.h"
#include "tables/stud/stud_game.h"

namespace krav::stud {
namespace {

class StudSoak : public testing::TestWithParam<int> {};

TEST_P(StudSoak, EveryChipGoesWhereItShould) {
  ExpectSoundRingTable(stud::Run, GetParam(), StudHouse());
}

INSTANTIATE_TEST_SUITE_P(AtTheLowestAndHighestStake, StudSoak, testing::Values(10, 200));

// Without a board to share, two hands hardly ever tie. From this deck neighbours are dealt the same
// ranks, for as long as nobody folds.
Deck DeckOfTwins(Chance& chance, int seatCount) {
  Deck::Order order;
  std::ranges::copy(ShuffleDeck(chance).Deal(kCardsInDeck), order.begin());
  for (int place = 1; place < kCardsInDeck; ++place) {
    if (place % seatCount % 2 == 0) continue;
    const auto rest = std::span(order).subspan(place);
    const auto twin = std::ranges::find(rest, order[place - 1].rank, &Card::rank);
    if (twin != rest.end()) std::swap(order[place], *twin);
  }
  return Deck(order);
}

// The real opponents rebuy long before an ante or a bring-in could put them all in.
void ShortStackTable(Services& services, HandObserver* observer) {
  StudGame game(services);
  game.Watch(observer);
  PlayWithShortStacks(services, game, {6, 20, 100, 500},
                      [&] { return DeckOfTwins(services.chance, game.table().seatCount); });
}

TEST(StudShortStacks, EveryChipGoesWhereItShould) {
  HandAudit audit(StudHouse());
  Soak(Sandbox(), {.stake = 30}, ShortStackTable, 1'000, audit);
  EXPECT_THAT(audit.faults, testing::IsEmpty());
  EXPECT_GT(audit.sidePots, 500);
  EXPECT_GT(audit.splitPots, 10);
  EXPECT_GT(audit.shortAllInsAnswered, 0);
}

}  // namespace
}  // namespace krav::stud
