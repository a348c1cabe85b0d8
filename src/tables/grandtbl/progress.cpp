/*
 * Decides how the event moves on between hands. After a hand, EndOfHand counts the busted seats,
 * brings the number of players left up to date and names the milestone reached, if any;
 * AfterInterlude then gives the state to save as if that milestone's interlude were already over.
 * Before a hand, the other functions refill a deserted table, tell whether newcomers are wanted
 * and raise the blinds. They work on copies, so the caller's event changes only when it takes over
 * the result.
 */
#include "tables/grandtbl/progress.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "common/table/chips.h"
#include "common/tournament/seat_draws.h"

namespace krav::grandtbl {
namespace {

constexpr int kHandsPerLevel = 30;
constexpr int kHandOfHumansMove = 160;

constexpr int kPlacesPaid = 36;
constexpr int kThreeTables = 27;
constexpr int kTwoTables = 18;
// With so few left, the last of the other tables is broken up.
constexpr int kFinalTableForms = 10;
constexpr int kPlayersOnFinalDay = 6;
constexpr Seat kFinalDaysButton = 4;

// Too much for one table, early in the event.
constexpr Money kTooManyChips = 1'000'000;
constexpr Money kLateBigBlind = 2'000;

Money SmallestChip(const TournamentState& event) {
  return ValueOf(ChampionshipChips(event.bigBlind).front());
}

Money TableChips(const TournamentState& event) {
  return std::accumulate(event.stacks.begin(), event.stacks.end(), Money{0});
}

int EmptySeats(const TournamentState& event) { return kMaxSeats - event.playersAtTable(); }

// The newcomers share the chips that are not yet at this table. Then a few chips change hands, so
// that their stacks do not all look alike.
void FormFinalTable(TournamentState& event) {
  constexpr std::pair<Seat, Money> kGivesToNeighbour[] = {{1, 1'500}, {3, 2'500}, {6, 4'500}};
  constexpr Money kKeepsMoreThan = 500;

  const Money chip = SmallestChip(event);
  // Counted in smallest chips and rounded down, so that every stack can be paid out. With a
  // smallest chip of 500, 1,000,000 missing chips and three empty seats, each gets 666 chips, or
  // 333,000, unless the least for newcomers is more.
  const Money chipsEach = (kEventChips - TableChips(event)) / chip / std::max(EmptySeats(event), 1);
  std::ranges::replace(event.stacks, 0, std::max(chipsEach, kNewcomersLeastChips) * chip);
  for (const auto& [seat, amount] : kGivesToNeighbour) {
    // The giver must be left with more than 500, so seat 1 gives its 1,500 only from a stack above
    // 2,000.
    if (event.stacks[seat] - amount <= kKeepsMoreThan) continue;
    event.stacks[seat] -= amount;
    event.stacks[seat + 1] += amount;
  }
  event.playersLeft = kMaxSeats;
}

void BeginFinalDay(TournamentState& event) {
  // AtTheFinalTable starts the final day only from the third day, so this change keeps it from
  // starting twice.
  event.stage = Stage::FinalDay;
  event.raisesAll = event.raisesHuman = 0;
  event.buttonSeat = kFinalDaysButton;
}

// Expects a single opponent, as it stops at the first one found. That stack goes to seat 1 if it
// sat below the human's seat, otherwise to the last seat.
void SeatOpponentByDealer(TournamentState& event) {
  for (const Seat seat : kAllSeats) {
    if (seat == kHumanSeat || event.stacks[seat] == 0) continue;
    std::swap(event.stacks[seat], event.stacks[seat < kHumanSeat ? 1 : kMaxSeats]);
    return;
  }
}

// Somebody goes out on every hand, here or elsewhere.
Milestone BeforeTheMoney(TournamentState& event, int busted) {
  event.playersLeft = std::max(event.playersLeft - std::max(busted, 1), kPlacesPaid);
  if (event.playersLeft == kPlacesPaid) {
    // Takes the count below 36, by one at least, so that the money is not announced again after
    // the next hand. With three seats empty here, 33 are left.
    event.playersLeft -= std::max(EmptySeats(event), 1);
    return Milestone::Money;
  }
  const bool tooRich = TableChips(event) > kTooManyChips && event.bigBlind < kLateBigBlind;
  // The move needs an opponent to take away, hence the test for more than one player.
  return tooRich && event.playersAtTable() > 1 ? Milestone::BigStackMoves : Milestone::None;
}

// From here on, every table is taken to lose as many players as this one.
Milestone AtFourTables(TournamentState& event, int busted) {
  // From 33, one bust here leaves 29 and play goes on; two would leave 25, which ends the stage,
  // and the count is then set to that of the third day.
  event.playersLeft -= 4 * busted;
  if (event.playersLeft > kThreeTables) return Milestone::None;
  event.playersLeft = kPlayersOnThirdDay;
  return Milestone::ThirdDay;
}

// From 12 players, one bust here takes off two and leaves 10, few enough to form the final table.
Milestone OnTheThirdDay(TournamentState& event, int busted) {
  if (event.playersLeft >= kTwoTables) event.playersLeft -= 3 * busted;
  if (event.playersLeft < kTwoTables) event.playersLeft -= 2 * busted;
  if (event.playersLeft > kFinalTableForms) return Milestone::None;
  FormFinalTable(event);
  return Milestone::FinalTable;
}

Milestone AtTheFinalTable(TournamentState& event, int busted) {
  event.playersLeft = event.playersAtTable();
  if (event.playersLeft <= kPlayersOnFinalDay && event.stage == Stage::ThirdDay) {
    BeginFinalDay(event);
    return Milestone::FinalDay;
  }
  // Two players may go on for many hands; asking for a bust limits the milestone to the hand that
  // left them heads up.
  if (event.playersLeft > 2 || busted == 0) return Milestone::None;
  SeatOpponentByDealer(event);
  return Milestone::HeadsUp;
}

// The order of the tests matters: the human's exit or title comes before everything else, then the
// single last table, then the milestones tied to a hand number, and only then those that depend on
// the number of players left.
Milestone MoveOn(TournamentState& event, int busted) {
  if (event.humanIsOut()) {
    event.playersLeft = std::max(event.playersLeft - 1, 1);
    return Milestone::HumanEliminated;
  }
  if (HumanIsChampion(event)) {
    event.playersLeft = 1;
    return Milestone::Title;
  }
  if (event.tablesInPlay() == 1) return AtTheFinalTable(event, busted);

  if (event.handsPlayed == kHandsOnFirstDay && event.stage == Stage::FirstDay) {
    return Milestone::SecondDay;
  }
  if (event.handsPlayed == kHandOfHumansMove) return Milestone::HumanMoves;
  if (event.playersLeft > kPlacesPaid || (event.playersLeft == kPlacesPaid && busted == 0)) {
    return BeforeTheMoney(event, busted);
  }
  if (event.playersLeft >= kThreeTables) return AtFourTables(event, busted);
  return OnTheThirdDay(event, busted);
}

}  // namespace

std::optional<TournamentState> RaiseBlindLevel(TournamentState event) {
  if (event.handsAtLevel < kHandsPerLevel || event.handsPlayed == 0) return std::nullopt;
  if (event.level() == kLevels.back()) return std::nullopt;
  // The level must be one of kLevels, as the search is not checked; the test above makes sure that
  // another follows it.
  const Level next = *std::next(std::ranges::find(kLevels, event.level()));
  event.bigBlind = next.bigBlind;
  event.ante = next.ante;
  // Without a fresh count of hands, the level would rise again before the very next hand.
  event.handsAtLevel = event.raisesAll = event.raisesHuman = 0;
  return event;
}

bool IsShortOfPlayers(const TournamentState& event) {
  if (event.playersLeft > kPlacesPaid) return true;
  // Also keeps the division below from being by zero.
  if (event.tablesInPlay() == 1) return false;
  const int here = event.playersAtTable();
  const double elsewhere =
      static_cast<double>(event.playersLeft - here) / (event.tablesInPlay() - 1);
  // The average elsewhere is rounded, and this table must be at least two short of it. With 30
  // players at four tables, 6 here means 8 elsewhere, which is short; 7 here also means 8
  // elsewhere, which is not.
  return std::lrint(elsewhere) - here > 1;
}

// Acts only when at most one player is left here while other tables play. That player must be the
// human, since the loop overwrites other seats without looking at their stacks.
TournamentState RefillEmptiedTable(TournamentState event, Chance& chance) {
  if (event.playersAtTable() > 1 || event.tablesInPlay() == 1) return event;
  for (const Seat seat : kAllSeats) {
    // Asked anew for each seat, as every newcomer adds to the count. With 20 players at three
    // tables, filling stops at seven here, since 7 times 3 is at least 20.
    const bool hasItsShare = event.playersAtTable() * event.tablesInPlay() >= event.playersLeft;
    if (seat == kHumanSeat || hasItsShare) continue;
    event.stacks[seat] = NewcomersStack(event, SmallestChip(event), chance);
  }
  return event;
}

bool HumanIsChampion(const TournamentState& event) {
  // Being alone here is not enough while other tables play; RefillEmptiedTable then brings new
  // opponents.
  return event.tablesInPlay() == 1 && event.humanIsAlone();
}

Progress EndOfHand(TournamentState event, const PerSeat<Money>& stacksAtStart) {
  // Only a seat that went from some chips to none counts, not one that was empty at the start.
  const auto busted = std::ranges::count_if(
      kAllSeats, [&](Seat seat) { return stacksAtStart[seat] > 0 && event.stacks[seat] == 0; });
  const Milestone milestone = MoveOn(event, static_cast<int>(busted));
  return {event, milestone};
}

TournamentState AfterInterlude(const Progress& progress, Chance& chance) {
  const TournamentState& event = progress.event;
  switch (progress.milestone) {
    case Milestone::SecondDay:
    case Milestone::ThirdDay:
    case Milestone::FinalTable:
    case Milestone::FinalDay:
      return AfterUnseenSeatDraw(event, chance);
    case Milestone::HumanMoves:
      return AfterReseating(event, chance);
    case Milestone::BigStackMoves:
      return AfterShifting(event, RichestOpponent(event));
    // These milestones leave the event as it is. A new one whose interlude changes the event needs
    // a case above, or the state from before the interlude would be saved.
    default:
      return event;
  }
}

}  // namespace krav::grandtbl
