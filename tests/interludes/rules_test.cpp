// The draws, the chip race and the standings, as plain functions of the event.
#include <gmock/gmock.h>

#include "support/cards.h"
#include "support/loaded_dice.h"
#include "tournament/colorup/chip_race.h"
#include "tournament/status/standing.h"

namespace krav {
namespace {

using testing::ElementsAre;

// The array fills the seats from seat 1 upwards, and seats not listed get 0, which stands for an
// empty seat. Seat 5 is the human's in these events.
TournamentState EventWith(std::array<Money, kMaxSeats> stacks, Money bigBlind = 50) {
  return {.playersLeft = 100,
          .handsPlayed = 50,
          .dealerName = "Sally",
          .bigBlind = bigBlind,
          .stacks = {stacks}};
}

TEST(HighCard, RankComesFirstThenSpadesHeartsDiamondsClubs) {
  HighCardDraw draw;
  EXPECT_EQ(draw.winner(), kNoSeat);
  // Each new card goes one seat lower, from seat 9 down to seat 5, and has to beat all the cards
  // dealt before it. The queen of spades loses to the king of clubs, so suit only matters between
  // equal ranks.
  Seat seat = kMaxSeats;
  for (const char* better : {"QS", "KC", "KD", "KH", "KS"}) {
    draw.cards[seat] = CardsOf(better);
    EXPECT_EQ(draw.winner(), seat--);
  }
}

TEST(HighCard, AMoveFallsOnTheRichestOpponentAndAnEmptySeatGetsNoCard) {
  // Seats 3 and 7 tie at 900, and seat 3 is expected. The 5,000 in seat 5 is the human's own stack
  // and does not count as an opponent's.
  TournamentState event = EventWith({100, 0, 900, 100, 5000, 100, 900, 100, 100});
  event.lastSmallBlindSeat = 3;
  ASSERT_EQ(RichestOpponent(event), 3);
  Chance chance;
  // The cards are drawn at random, so the deal is repeated to show that the chosen seat wins
  // whatever comes.
  for (int deal = 0; deal < 50; ++deal) {
    const HighCardDraw draw = DealHighCardTo(3, event, chance);
    EXPECT_EQ(draw.winner(), 3);
    EXPECT_TRUE(draw.cards[2].empty());
  }
  // Seat 3 posted the last small blind, so taking that player away leaves the small blind dead.
  // Moving seat 7 has no such effect.
  EXPECT_EQ(AfterShifting(event, 3).stacks[3], 0);
  EXPECT_TRUE(AfterShifting(event, 3).deadSmallBlind);
  EXPECT_FALSE(AfterShifting(event, 7).deadSmallBlind);
}

TEST(SeatDraw, TheSecondDayBringsANewTableAndLevelFive) {
  // The human's 81,000 and 99 times 21,000 make 2,160,000 chips, the same total as 216 players
  // with 10,000 each.
  TournamentState event = EventWith({0, 1, 1, 1, 81'000, 1, 1, 1, 1}, 200);
  event.handsPlayed = 120;
  // The expected event below does not name handsAtLevel, so the draw has to put it back to its
  // default when the new level begins.
  event.handsAtLevel = 30;
  LoadedDice dice = {0.99, 0, 0.5};
  const TournamentState after = AfterSeatDraw(event, 1, dice);
  // The other 99 players hold 21,000 on average.
  EXPECT_EQ(after, (TournamentState{.stage = Stage::SecondDay,
                                    .playersLeft = 100,
                                    .tableNumber = 6,
                                    .handsPlayed = 121,
                                    .dealerName = "George",
                                    .buttonSeat = 9,
                                    .lastSmallBlindSeat = 5,
                                    .bigBlind = 300,
                                    .ante = 50,
                                    .stacks = {{250, 21'250, 21'250, 21'250, 81'000, 21'250, 21'250,
                                                21'250, 21'250}}}));
}

TEST(SeatDraw, TheThirdDayRestacksIn500sAndTheFinalTableNotAtAll) {
  TournamentState event = EventWith({1, 1, 1, 1, 3'000'000, 1, 1, 1, 1}, 4'000);
  Chance chance;
  // With 26 players left the third day begins, although only 50 hands have been played.
  event.playersLeft = 26;
  const TournamentState thirdDay = AfterSeatDraw(event, 6, chance);
  EXPECT_EQ(thirdDay.stage, Stage::ThirdDay);
  // The human's 3,000,000 leave less than nothing for the other players, so their average cannot
  // be used as it stands. Seat 1 must still get chips to play with.
  EXPECT_EQ(thirdDay.stacks[1], 5'000) << "even when the human holds more than the event's chips";

  TournamentState bothDays = event;
  bothDays.stage = Stage::FirstDay;
  bothDays.handsPlayed = kHandsOnFirstDay;
  // One hand can pass both thresholds, the number of hands and the number of players. Both days
  // are then reported, the earlier one first.
  EXPECT_EQ(DaysThatBegin(bothDays), std::vector({Stage::SecondDay, Stage::ThirdDay}));
  EXPECT_EQ(AfterSeatDraw(bothDays, 6, chance).tableNumber, 1);

  event.playersLeft = 9;
  const TournamentState finalTable = AfterSeatDraw(event, 6, chance);
  // Nine players fit at one table, so they bring their real chips and no stacks are made up for
  // them.
  EXPECT_EQ(finalTable.stacks, event.stacks);
  EXPECT_EQ(finalTable.buttonSeat, 5);
}

TEST(ChipRace, OneCardForEachOddChipAndThePrizeIsRounded) {
  struct Case {
    Money bigBlind;
    std::array<Money, kMaxSeats> stacks;
    std::array<std::size_t, 3> cards;
    Money prize;
  };
  // In the first case 25s give way to 100s: 1 + 3 + 2 odd chips are worth 150, which rounds up to
  // 200. In the second, 5 chips or 125 round down to 100. At a big blind of 2,000 the 100s give
  // way to 500s, so 700 becomes 500 and 800 becomes 1,000.
  const Case cases[] = {{600, {1025, 1075, 1050}, {1, 3, 2}, 200},
                        {600, {1050, 1075, 1000}, {2, 3, 0}, 100},
                        {2000, {1400, 1300, 1000}, {4, 3, 0}, 500},
                        {2000, {1400, 1400, 1000}, {4, 4, 0}, 1000},
                        {2000, {1000, 1000, 1000}, {0, 0, 0}, 0}};
  Chance chance;
  for (const Case& each : cases) {
    const TournamentState event = EventWith(each.stacks, each.bigBlind);
    const colorup::ChipRace race = colorup::RunRace(event, chance);
    const TournamentState after = colorup::AfterRace(event, race);
    // A race counts as a hand played, hence 50 + 1.
    EXPECT_EQ(after.handsPlayed, 51);
    for (const Seat seat : {1, 2, 3}) {
      EXPECT_EQ(race.draw.cards[seat].size(), each.cards[seat - 1]);
      // Each stack loses its odd chips, and only the winner of the draw gets the prize. With no
      // odd chips there are no cards and no prize.
      EXPECT_EQ(after.stacks[seat], 1000 + (seat == race.draw.winner() ? each.prize : 0));
    }
  }
}

TEST(Standing, IsEstimatedFromTheFieldAndNearItsEndsFromTheTable) {
  struct Case {
    int playersLeft;
    std::array<Money, kMaxSeats> stacks;
    int standing;
  };
  // An average stack of 10,000 among 216 players stands in the middle, at 108. In the second case
  // one opponent at the table has more, so the human cannot be better than second; in the fourth,
  // three opponents are ahead of the human among four players left.
  const Case cases[] = {{216, {0, 0, 0, 0, 10'000}, 108},
                        {100, {50'000, 1, 1, 1, 40'000}, 2},
                        {100, {1, 1, 1, 1, 900'000}, 1},
                        {4, {9, 9, 9, 0, 5}, 4},
                        {200, {9'000, 9'000, 0, 0, 25}, 199}};
  for (const Case& each : cases) {
    TournamentState event = EventWith(each.stacks);
    event.playersLeft = each.playersLeft;
    EXPECT_EQ(status::EstimateStanding(event), each.standing);
  }
  std::vector<std::string> suffixes;
  // 11, 13 and 111 take "th" although they end in 1 or 3, so the last two digits have to be looked
  // at.
  for (const int place : {1, 11, 13, 22, 23, 101, 111, 30}) {
    suffixes.push_back(status::OrdinalSuffix(place));
  }
  EXPECT_THAT(suffixes, ElementsAre("st", "th", "th", "nd", "rd", "st", "th", "th"));
}

}  // namespace
}  // namespace krav
