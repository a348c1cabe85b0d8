/*
 * Rates cards on the scale of hand values and counts their flush and straight draws. Five cards
 * are rated directly: Ranks sorts them, LongestSuit and StraightCountOfFive look for suits and
 * runs, and ValueOfFive settles the category. Six or seven are rated through every choice of five
 * among them, and the best is kept. Fewer go through RateFewCards, which values them by their
 * ranks alone.
 */
#include "common/poker/hand_eval.h"

#include <algorithm>
#include <array>
#include <functional>

namespace krav {
namespace {

constexpr Pick kPicksOfSix[] = {"01234", "01235", "01245", "01345", "02345", "12345"};
// Those that use both of the first two cards come first, so a tie shows the player's own cards.
constexpr Pick kPicksOfSeven[] = {"01234", "01235", "01236", "01256", "01245", "01246", "01345",
                                  "01346", "01356", "01456", "02345", "02346", "02356", "02456",
                                  "03456", "12345", "12346", "12356", "12456", "13456", "23456"};

// The ranks of up to five cards, highest first.
class Ranks {
 public:
  explicit Ranks(std::span<const Card> cards) : size_(static_cast<int>(cards.size())) {
    std::ranges::transform(cards, ranks_.begin(), &Card::rank);
    // Places without a card hold 0 and sort to the end, so the first size_ entries are the real
    // ranks.
    std::ranges::sort(ranks_, std::greater{});
  }

  int highest() const { return ranks_[0]; }
  std::span<const int> all() const { return std::span(ranks_).first(size_); }
  bool isWheel() const { return ranks_ == std::array{kAce, 5, 4, 3, 2}; }

  bool run(int from, int length) const {
    for (int step = 1; step < length; ++step) {
      if (ranks_[from + step] != ranks_[from] - step) return false;
    }
    return true;
  }

  // What the cards make by their ranks alone: anything but a straight or a flush.
  HandValue ValueOfSets() const {
    std::array<int, kAce + 1> copies{};
    for (const int rank : all()) ++copies[rank];

    // Larger sets go first, and higher ranks first among equal sets: K 8 8 8 4 gives 8, K, 4,
    // which makes 308.1304.
    std::array<int, kHandSize> telling{};
    auto next = telling.begin();
    for (int setSize = 4; setSize > 0; --setSize) {
      // The bound must be size_: a rank of 0 has no copies, so the loop would never step past one.
      for (int place = 0; place < size_; place += copies[ranks_[place]]) {
        if (copies[ranks_[place]] == setSize) *next++ = ranks_[place];
      }
    }
    // When two cards form a pair, telling[1] stays 0 and copies[0] is 0 as well, so no second set
    // is seen.
    return {CategoryOfSets(copies[telling[0]], copies[telling[1]]), telling};
  }

 private:
  static int CategoryOfSets(int largest, int second) {
    if (largest == 4) return kQuads;
    if (largest == 3) return second == 2 ? kFullHouse : kTrips;
    if (largest == 2) return second == 2 ? kTwoPair : kPair;
    return kHighCard;
  }

  std::array<int, kHandSize> ranks_{};
  int size_;
};

int LongestSuit(std::span<const Card> cards) {
  std::array<int, 4> lengths{};
  for (const Card card : cards) ++lengths[static_cast<int>(card.suit)];
  return std::ranges::max(lengths);
}

// A run that ends in an ace can be filled at one end only, and does not count as a draw.
int StraightCountOfFive(const Ranks& ranks) {
  if (ranks.run(0, 5)) return 5;
  // The second test finds a run below the top card, as in K 9 8 7 6.
  return (ranks.highest() != kAce && ranks.run(0, 4)) || ranks.run(1, 4) ? 4 : 0;
}

HandValue ValueOfFive(const Ranks& ranks, bool flush, bool straight) {
  // The wheel is asked for first, since its ace sorts to the top and run() sees no straight in it.
  if (ranks.isWheel()) return flush ? kSteelWheel : kWheel;
  if (straight) return (flush ? kStraightFlush : kStraight) + ranks.highest();
  return flush ? HandValue(kFlush, ranks.all()) : ranks.ValueOfSets();
}

// Q Q 7 7 comes out as 212.07 and is cut to 207.
Rating RateFewCards(std::span<const Card> cards) {
  const int count = static_cast<int>(cards.size());
  const Ranks ranks(cards);
  Rating rating{.value = ranks.ValueOfSets()};
  // Two pair without a kicker go by the lower pair alone.
  if (rating.value.category() == kTwoPair) rating.value = kTwoPair + rating.value.secondRank();
  if (LongestSuit(cards) == count) rating.flushCount = count;
  // Of three cards, A K Q counts 0 while K Q J counts 3.
  if (ranks.run(0, count) && (count != 3 || ranks.highest() != kAce)) rating.straightCount = count;
  return rating;
}

}  // namespace

Rating RankFiveCardHand(std::span<const Card> cards) {
  const Ranks ranks(cards);
  const int suited = LongestSuit(cards);
  const int straightCount = StraightCountOfFive(ranks);
  return {.value = ValueOfFive(ranks, suited == kHandSize, straightCount == kHandSize),
          .flushCount = suited >= 4 ? suited : 0,
          .straightCount = straightCount};
}

Rating PickBest(std::span<const Card> cards, std::span<const Pick> picks) {
  Rating best;
  for (const Pick pick : picks) {
    std::array<Card, kHandSize> five;
    std::ranges::transform(pick, five.begin(), [&](char digit) { return cards[digit - '0']; });
    const Rating rating = RankFiveCardHand(five);
    // Only a strictly better hand replaces the pick, so the order of the picks decides ties. The
    // draws below are the longest over all picks, and may include cards outside the chosen five.
    if (rating.value > best.value) {
      best.value = rating.value;
      best.pick = pick;
    }
    best.flushCount = std::max(best.flushCount, rating.flushCount);
    best.straightCount = std::max(best.straightCount, rating.straightCount);
  }
  return best;
}

Rating EvaluateKnownCards(std::span<const Card> cards) {
  switch (cards.size()) {
    case 5:
      return RankFiveCardHand(cards);
    case 6:
      return PickBest(cards, kPicksOfSix);
    case 7:
      return PickBest(cards, kPicksOfSeven);
    default:
      return RateFewCards(cards);
  }
}

}  // namespace krav
