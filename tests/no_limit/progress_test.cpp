// The button, the blinds and the field, from one hand to the next.
#include "tables/grandtbl/progress.h"

#include <gmock/gmock.h>

#include "support/events.h"
#include "tables/engine/no_limit/lineup.h"
#include "tables/qualifr/satellite_state.h"

namespace krav::grandtbl {
namespace {

using enum Stage;
using testing::ElementsAre;

// A hundred players left and 50 hands played. The lineup tests rely on the next button from here
// being seat 5.
const TournamentState kFullTable = EventAt(FirstDay, 100, 50, 2);

// Gives button, small blind and big blind in that order, with kNoSeat for a small blind that
// nobody posts.
auto Blinds(const TournamentState& event) {
  const Lineup lineup = PlaceButtonAndBlinds(event);
  return std::tuple(lineup.buttonSeat, lineup.deadSmallBlind ? kNoSeat : lineup.smallBlindSeat,
                    lineup.bigBlindSeat);
}

// Hands back the same stacks, so nobody busts and only the positions move on.
TournamentState AfterAHand(const TournamentState& event) {
  return AfterHand(event, PlaceButtonAndBlinds(event), {}, event.stacks);
}

TEST(Lineup, NobodyMissesTheBigBlind) {
  EXPECT_EQ(Blinds(kFullTable), std::tuple(5, 6, 7));
  // The button would go to seat 6, but that player has gone, so it stays on 5 while the blinds
  // move on.
  EXPECT_EQ(Blinds(With(AfterAHand(kFullTable), {6}, 0)), std::tuple(5, 7, 8));

  const TournamentState bigBlindGone = With(kFullTable, {6}, 0);
  // Seat 6 was due the small blind. It goes unposted, and seat 7 still pays the big blind in its
  // turn.
  EXPECT_EQ(Blinds(bigBlindGone), std::tuple(5, kNoSeat, 7));
  EXPECT_EQ(Blinds(AfterAHand(bigBlindGone)), std::tuple(5, 7, 8));
  EXPECT_EQ(Blinds(AfterAHand(AfterAHand(bigBlindGone))), std::tuple(7, 8, 9));

  const TournamentState headsUp = With(kFullTable, {1, 2, 3, 4, 7, 8, 9}, 0);
  // With only seats 5 and 6 left, the button posts the small blind and the big blind changes hands
  // every time.
  EXPECT_EQ(Blinds(headsUp), std::tuple(6, 6, 5));
  EXPECT_EQ(Blinds(AfterAHand(headsUp)), std::tuple(5, 5, 6));

  // A button past the last seat wraps round to seat 1.
  EXPECT_EQ(Blinds({.buttonSeat = 10, .stacks = kFullTable.stacks}), std::tuple(1, 2, 3));
}

TEST(Lineup, NewPlayersSitJustBehindTheBlindsOfATableThatIsShort) {
  TournamentState event = With(kFullTable, {8, 1, 2}, 0);
  const Lineup lineup = PlaceButtonAndBlinds(event, /*takesNewPlayers=*/true);
  // Seat 2 is empty too but gets nobody, as the player in seat 1 already brings the table to
  // eight.
  EXPECT_THAT(lineup.newPlayers, ElementsAre(8, 1));
  EXPECT_THAT(lineup.behindBlinds, ElementsAre(8, 9, 1, 3, 4, 5));

  // Six sit here. At 21 the others average seven and a half, which rounds to eight.
  for (const auto& [playersLeft, isShort] :
       {std::pair(37, true), {21, true}, {20, false}, {14, true}, {13, false}, {9, false}}) {
    event.playersLeft = playersLeft;
    // On the same reckoning, 20 leaves the others 14 for two tables, or seven each, which is not
    // enough to call this one short. At 14 there is one other table, with eight.
    EXPECT_EQ(IsShortOfPlayers(event), isShort) << playersLeft;
  }
}

// Busts elsewhere are reckoned in as well, but stop at nine: 12 left with eight busts here still
// gives 9. From nine on, only this table counts, so three busts leave 6.
TEST(Progress, TheFieldShrinksWithTheBustsAtThisTable) {
  using enum Milestone;
  struct Case {
    int playersLeft;
    // Opponents at this table only, taken from the lowest seat up.
    int busted;
    int playersAfter;
    Milestone milestone = None;
    int handsPlayed = 200;
  };
  const Case cases[] = {
      {100, 0, 99},
      {100, 2, 98},
      {37, 0, 35, Money},
      {40, 4, 32, Money},
      {35, 0, 35},
      {35, 1, 31},
      {29, 1, 26, ThirdDay},
      {26, 0, 26},
      {26, 1, 23},
      {18, 1, 13},
      {13, 1, 11},
      {12, 1, 9, FinalTable},
      {18, 3, 9, FinalTable},
      {12, 8, 9, FinalTable},
      {100, 8, 92},
      {9, 2, 7},
      {9, 3, 6, FinalDay},
      {9, 8, 1, Title},
      {50, 1, 50, HumanMoves, 160},
      {9, 1, 8, None, 160},
      {20, 0, 20, None, 120},
  };
  // Leaves out seat 5, the human's.
  constexpr Seat kOpponents[] = {1, 2, 3, 4, 6, 7, 8, 9};
  for (const Case& c : cases) {
    // Stage must be spelled out, as the enumerators brought in above include a Milestone of the
    // same name.
    const TournamentState before = EventAt(Stage::ThirdDay, c.playersLeft, c.handsPlayed, 9);
    TournamentState after = before;
    for (const Seat seat : std::span(kOpponents).first(c.busted)) after.stacks[seat] = 0;
    // Busts are found by comparing the stacks before and after the hand, so both are needed.
    const Progress progress = EndOfHand(after, before.stacks);
    EXPECT_EQ(std::pair(progress.event.playersLeft, progress.milestone),
              std::pair(c.playersAfter, c.milestone))
        << c.playersLeft << " less " << c.busted;
  }
}

TEST(Progress, TheFinalTableIsFilledWithTheChipsFromElsewhere) {
  const TournamentState before = EventAt(ThirdDay, 12, 250, 11, 100'000);
  // Seats 1 and 7 are filled again and share 1,463,000, which brings the nine stacks to 2,160,000.
  EXPECT_THAT(
      EndOfHand(With(before, {1, 7}, 0), before.stacks).event.stacks,
      ElementsAre(728'500, 101'500, 97'500, 102'500, 100'000, 95'500, 734'500, 100'000, 100'000));

  // Seat 9 alone now holds nearly all of that, so nothing is left for a newcomer, who still gets
  // 5,000.
  const TournamentState allHere = With(before, {9}, 2'000'000);
  EXPECT_EQ(EndOfHand(With(allHere, {8}, 0), allHere.stacks).event.stacks[8], 5'000);
}

TEST(Progress, TheLastOpponentMovesNextToTheDealer) {
  // Seats 3, 5 and 7 are left. When one opponent busts, the other moves to the end seat on its own
  // side: 3 to 1, or 7 to 9.
  const TournamentState before = With(EventAt(FinalDay, 3, 400, 14), {1, 2, 4, 6, 8, 9}, 0);
  EXPECT_GT(EndOfHand(With(before, {7}, 0), before.stacks).event.stacks[1], 0);
  EXPECT_GT(EndOfHand(With(before, {3}, 0), before.stacks).event.stacks[9], 0);
}

TEST(Levels, RiseUntilTheLast) {
  EXPECT_FALSE(RaiseBlindLevel(kFullTable));
  EXPECT_EQ(RaiseBlindLevel(AtEndOfLevel(EventAt(FirstDay, 99, 90, 3)))->level(), (Level{200, 25}));
  EXPECT_FALSE(RaiseBlindLevel(AtEndOfLevel(EventAt(FinalDay, 2, 600, 17))));

  TournamentState satellite = With(kFullTable, {1, 2, 3}, 0);
  satellite.handsAtLevel = 12;
  EXPECT_FALSE(qualifr::RaiseBlindLevel(satellite));
  satellite.handsAtLevel = 13;
  std::vector<Money> bigBlinds;
  // Only the big blind is copied back, so handsAtLevel stays at 13 and every pass is due a rise.
  // The loop ends when the last level gives no result.
  while (const auto raised = qualifr::RaiseBlindLevel(satellite)) {
    satellite.bigBlind = bigBlinds.emplace_back(raised->bigBlind);
  }
  EXPECT_THAT(bigBlinds, ElementsAre(200, 400, 600, 1'000));
}

}  // namespace
}  // namespace krav::grandtbl
