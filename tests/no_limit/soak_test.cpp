// Visits to both tables with stacks of every depth, so that all-ins are the rule.
#include "support/soak.h"

#include <gmock/gmock.h>

#include <set>

#include "common/table/chips.h"
#include "support/events.h"
#include "support/tournament_files.h"
#include "tables/grandtbl/grandtbl.h"
#include "tables/qualifr/qualifr.h"

namespace krav {
namespace {

// A minimum, as hands are counted only between visits and the last visit may run over it.
constexpr int kHands = 600;
constexpr int kHandsOfAVisit = 8;

// Also checks that the result saved before the showdown is the one that the showdown comes to.
class SavedAudit : public HandAudit {
 public:
  // Takes a function and not a state, because the file has to be read again after every hand.
  SavedAudit(Money chip, std::function<TournamentState()> saved)
      : HandAudit(TournamentHouse(chip)), saved_(std::move(saved)) {}

  void HandEnded(const Table& table, const PerSeat<Cards>& seatCards) override {
    HandAudit::HandEnded(table, seatCards);
    std::multiset<Money> paid;
    for (const SeatState& state : table.states) paid.insert(state.stack);
    // Compared without regard to seats, so a stack that was saved under another seat still
    // matches.
    EXPECT_THAT(saved_().stacks, testing::UnorderedElementsAreArray(paid));
  }

  // The counts guard against a soak that passes because the awkward cases never came up.
  void ExpectNoFaults() const {
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(sidePots, 20);
    EXPECT_GT(splitPots, 0);
    EXPECT_GT(shortAllInsAnswered, 0);
  }

 private:
  std::function<TournamentState()> saved_;
};

// Deals whole chips to a random number of seats. With a big blind of 100, a chip of 25 and a pick
// of 3, a stack is 1 to 12 chips, at most 300.
TournamentState WithRaggedStacks(TournamentState event, Money chip, Chance& chance) {
  constexpr int kDeepest[] = {1, 3, 10, 60};
  const int players = chance.RandomInt(2, kMaxSeats);
  for (const Seat seat : kAllSeats) {
    const int chips = static_cast<int>(event.bigBlind / chip) * chance.Pick(kDeepest);
    // The human and seat 9 always play, so there are at least two stacks. Each other seat plays
    // with a chance of players in kMaxSeats.
    const bool plays = seat == kHumanSeat || seat == 9 || chance.Below(kMaxSeats) < players;
    event.stacks[seat] = plays ? chip * chance.RandomInt(1, chips) : 0;
  }
  // May fall on an empty seat, which the lineup has to cope with.
  event.buttonSeat = chance.Pick(kAllSeats);
  return event;
}

class ChampionshipSoak : public testing::TestWithParam<int> {};

TEST_P(ChampionshipSoak, EveryChipGoesWhereItShould) {
  TournamentFiles saved;
  const TournamentState event = EventAt(Stage::FinalDay, 9, 317, GetParam());
  const Money chip = ValueOf(ChampionshipChips(event.bigBlind).front());
  SavedAudit audit(chip, [&] { return saved.event(); });
  // Seeded with the parameter, so each set of chips gets its own stacks, and the same ones on
  // every run.
  for (Chance chance(GetParam()); audit.hands < kHands;) {
    saved.SetEvent(WithRaggedStacks(event, chip, chance));
    // The hands played so far give each visit a seed of its own. The loop relies on every visit
    // finishing at least one hand.
    Soak(saved.sandbox(), {.machine = {.seed = 1U + audit.hands}}, grandtbl::Run, kHandsOfAVisit,
         audit);
  }
  audit.ExpectNoFaults();
}

// Each value picks the event that EventAt builds, and through its big blind the chips in play.
INSTANTIATE_TEST_SUITE_P(WithEverySetOfChips, ChampionshipSoak, testing::Values(2, 6, 8, 15));

TEST(SatelliteSoak, EveryChipGoesWhereItShould) {
  TournamentFiles saved;
  SavedAudit audit(25, [&] { return saved.satellite(); });
  for (Chance chance; audit.hands < kHands;) {
    // The stacks are multiples of 25, the same chip that the audit is given.
    saved.SetSatellite(WithRaggedStacks(EventAt(Stage::FirstDay, 9, 17, 3), 25, chance));
    Soak(saved.sandbox(), {.machine = {.seed = 1U + audit.hands}}, qualifr::Run, kHandsOfAVisit,
         audit);
  }
  audit.ExpectNoFaults();
}

}  // namespace
}  // namespace krav
