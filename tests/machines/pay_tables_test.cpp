/*
 * Checks the pay tables of both coin machines by going through whole sets of outcomes and
 * comparing the totals with known ones. Some chosen poker hands then pin down the scores, the pay
 * for four and five coins, and the order of cards that wins the jackpot.
 */
#include <gtest/gtest.h>

#include <map>

#include "attractions/slot/pay_table.h"
#include "attractions/video/pay_table.h"
#include "support/cards.h"

namespace krav {
namespace {

video::MachineHand HandOf(std::string_view codes) {
  video::MachineHand hand;
  std::ranges::copy(CardsOf(codes), hand.begin());
  return hand;
}

TEST(VideoPayTable, NamesAndPaysAllHandsAsOftenAsTheyAreKnownToCome) {
  std::map<int, std::pair<std::string_view, int>> byPay;
  ForEveryHand([&](const video::MachineHand& hand) {
    const video::HandRating rating = video::EvaluateMachineHand(hand);
    // Hands are grouped by their pay for one coin, which keeps the three classes of four of a kind
    // apart. The counts in the table below add up to 2,598,960, the number of five-card hands in a
    // deck.
    auto& [name, count] = byPay[video::PayoutCoins(rating.handScore, 1)];
    name = rating.handName;
    ++count;
  });
  const decltype(byPay) known = {
      {250, {"ROYAL FLUSH", 4}},  {80, {"4 OF A KIND", 48}},         {50, {"STRAIGHT FLUSH", 36}},
      {40, {"4 OF A KIND", 144}}, {25, {"4 OF A KIND", 432}},        {8, {"FULL HOUSE", 3'744}},
      {5, {"FLUSH", 5'108}},      {4, {"STRAIGHT", 10'200}},         {3, {"3 OF A KIND", 54'912}},
      {2, {"2 PAIR", 123'552}},   {1, {"JACKS OR BETTER", 337'920}}, {0, {"", 2'062'860}}};
  EXPECT_EQ(byPay, known);
}

TEST(VideoPayTable, OnlyARoyalFlushEarnsABonusForTheFifthCoinOrForItsOrder) {
  const struct {
    std::string_view cards;
    int score, forFour, forFive;
    bool jackpot;
  } cases[] = {
      {"TH JH QH KH AH", 814, 1000, 4000, true}, {"AH KH QH JH TH", 814, 1000, 4000, false},
      {"9H TH JH QH KH", 813, 200, 250, false},  {"2C 3C 4C 5C AC", 805, 200, 250, false},
      {"TH JH QH KH AS", 414, 16, 20, false},    {"2C 2D 2H AS AC", 602, 32, 40, false},
  };
  // For four coins the royal flush pays 250 a coin, or 1,000, and the fifth coin lifts it to
  // 4,000. A straight flush stays at 50 a coin, 200 and then 250. Only the ten-to-ace order from
  // left to right counts for the jackpot.
  for (const auto& each : cases) {
    SCOPED_TRACE(each.cards);
    EXPECT_EQ(video::EvaluateMachineHand(HandOf(each.cards)).handScore, each.score);
    EXPECT_EQ(video::PayoutCoins(each.score, 4), each.forFour);
    EXPECT_EQ(video::PayoutCoins(each.score, 5), each.forFive);
    EXPECT_EQ(video::IsSequentialRoyal(HandOf(each.cards)), each.jackpot);
  }
}

TEST(SlotPayTable, AllCombinationsPayTheirKnownTotals) {
  using slot::kVirtualStops;
  using slot::StripStop;
  std::map<int, int> paid;
  for (int first = 0; first < kVirtualStops; ++first) {
    for (int second = 0; second < kVirtualStops; ++second) {
      for (int third = 0; third < kVirtualStops; ++third) {
        // Each virtual stop is mapped to a place on its own reel's strip, so a place reached by
        // several virtual stops is counted as often as it would come up.
        const slot::Stops stops = {StripStop(0, first), StripStop(1, second), StripStop(2, third)};
        for (const int coins : {1, 2, 3}) paid[coins] += slot::WinCoins(stops, coins);
      }
    }
  }
  // Two coins pay exactly twice as much as one. Three coins pay 748 more than three times as much.
  EXPECT_EQ(paid, (std::map<int, int>{{1, 31'652}, {2, 63'304}, {3, 95'704}}));
}

}  // namespace
}  // namespace krav
