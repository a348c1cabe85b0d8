/*
 * Rates five cards by finding their score in a pay table, which gives both the name to show and
 * the coins to pay. Only the full-bet royal flush is paid outside the table.
 */
#include "attractions/video/pay_table.h"

#include <algorithm>

#include "common/poker/hand_eval.h"

namespace krav::video {
namespace {

constexpr int kRoyalFlushAtFullBet = 4000;

struct PayLine {
  int leastScore;
  int perCoin;
  std::string_view name;
};

// The machine's glass shows the same table; see assets/pictures/library/video_cabinet.svg.
constexpr PayLine kPayTable[] = {
    {kRoyalFlush, 250, "ROYAL FLUSH"},
    {kStraightFlush, 50, "STRAIGHT FLUSH"},
    {kQuads + kAce, 80, "4 OF A KIND"},
    {kQuads + kJack, 40, "4 OF A KIND"},
    {kQuads, 25, "4 OF A KIND"},
    {kFullHouse, 8, "FULL HOUSE"},
    {kFlush, 5, "FLUSH"},
    {kStraight, 4, "STRAIGHT"},
    {kTrips, 3, "3 OF A KIND"},
    {kTwoPair, 2, "2 PAIR"},
    {kPair + kJack, 1, "JACKS OR BETTER"},
    {kHighCard, 0, ""},
};

// The first row that the score reaches is taken, so rows must run from high to low. The last row
// has to catch every other hand, such as a pair of tens, because the result is dereferenced.
const PayLine& LineFor(int handScore) {
  return *std::ranges::find_if(kPayTable,
                               [=](const PayLine& line) { return handScore >= line.leastScore; });
}

}  // namespace

HandRating EvaluateMachineHand(const MachineHand& hand) {
  const int handScore = RankFiveCardHand(hand).value.whole();
  return {handScore, LineFor(handScore).name};
}

bool IsSequentialRoyal(const MachineHand& hand) {
  return EvaluateMachineHand(hand).handScore == kRoyalFlush &&
         std::ranges::is_sorted(hand, {}, &Card::rank);
}

int PayoutCoins(int handScore, int coinsBet) {
  // Five coins on a royal pay 4000 rather than 5 x 250 = 1250; four coins pay 1000.
  if (handScore == kRoyalFlush && coinsBet == kFullBet) return kRoyalFlushAtFullBet;
  return LineFor(handScore).perCoin * coinsBet;
}

}  // namespace krav::video
