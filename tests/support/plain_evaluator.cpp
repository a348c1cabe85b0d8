/*
 * Tries every choice of five cards as a bit mask and keeps the greatest strength, a list of
 * numbers that compares from the front. Fewer than five cards give an empty list.
 */
#include "support/plain_evaluator.h"

#include <algorithm>
#include <bit>
#include <map>

namespace krav {
namespace {

// The sizes of the sets of equal rank, and then their ranks. A straight or a flush stands in as
// sets that compare as it should.
PlainStrength StrengthOfFive(const Cards& five) {
  std::map<int, int> copies;
  for (const Card card : five) ++copies[card.rank];
  std::vector<std::pair<int, int>> sets;
  for (const auto& [rank, count] : copies) sets.emplace_back(count, rank);
  // Larger sets come first, and higher ranks first among equal sizes, so kickers compare last.
  std::ranges::sort(sets, std::greater{});

  PlainStrength strength;
  std::vector<int> ranks;
  for (const auto& [count, rank] : sets) {
    strength.push_back(count);
    ranks.push_back(rank);
  }
  // The ace counts as 1 here, which makes this the lowest straight.
  if (ranks == std::vector{14, 5, 4, 3, 2}) ranks = {5, 4, 3, 2, 1};
  const bool straight = ranks.size() == 5 && ranks.front() - ranks.back() == 4;
  const bool flush = std::ranges::count(five, five.front().suit, &Card::suit) == 5;
  // Three of a kind is 3, 1, 1 and a full house 3, 2, so these two fall between them.
  if (straight) strength = {3, 1, 2};
  if (flush) strength = {3, 1, 3};
  if (straight && flush) strength = {5};

  strength.insert(strength.end(), ranks.begin(), ranks.end());
  return strength;
}

}  // namespace

PlainStrength BestPlainStrength(const Cards& own, const Cards& board, bool exactlyTwoOwn) {
  const Cards all = Joined(own, board);
  // The player's own cards come first in the joined list and so hold the lowest bits.
  const unsigned ownBits = (1U << own.size()) - 1;
  PlainStrength best;
  for (unsigned chosen = 0; chosen < 1U << all.size(); ++chosen) {
    if (std::popcount(chosen) != 5) continue;
    if (exactlyTwoOwn && std::popcount(chosen & ownBits) != 2) continue;
    Cards five;
    for (std::size_t place = 0; place < all.size(); ++place) {
      if ((chosen >> place & 1U) != 0) five.push_back(all[place]);
    }
    best = std::max(best, StrengthOfFive(five));
  }
  return best;
}

}  // namespace krav
