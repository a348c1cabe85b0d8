/*
 * Classifies two hole cards by a short code and looks up their group. ClassifyStartingHand orders
 * the ranks, forms the code and only then asks GroupOf, which needs the ranks, the code and the
 * suitedness. Pairs have a table of their own; the other hands have one group when suited and
 * another when not.
 */
#include "common/poker/starting_hand.h"

#include <algorithm>

namespace krav {
namespace {

struct PairGroup {
  std::string_view code;
  int group;
};

struct HandGroup {
  std::string_view code;
  int suited;
  int offsuit;
};

constexpr PairGroup kPairGroups[] = {
    {"AA", 1}, {"KK", 1}, {"QQ", 1}, {"JJ", 1}, {"TT", 2}, {"99", 3}, {"88", 4},
    {"77", 5}, {"66", 6}, {"55", 6}, {"44", 7}, {"33", 7}, {"22", 7},
};

constexpr HandGroup kStartingHandGroups[] = {
    {"AK", 1, 2}, {"AQ", 2, 3}, {"AJ", 2, 4}, {"AT", 3, 6}, {"A9", 5, 8}, {"Ax", 5, 9},
    {"KQ", 2, 4}, {"KJ", 3, 5}, {"KT", 4, 6}, {"K9", 6, 8}, {"Kx", 7, 9}, {"QJ", 3, 5},
    {"QT", 4, 6}, {"Q9", 5, 8}, {"Q8", 7, 9}, {"JT", 3, 5}, {"J9", 4, 6}, {"J8", 6, 8},
    {"J7", 8, 9}, {"T9", 4, 7}, {"T8", 5, 8}, {"T7", 7, 9}, {"98", 4, 7}, {"97", 5, 9},
    {"96", 8, 9}, {"87", 5, 8}, {"86", 6, 9}, {"85", 8, 9}, {"76", 5, 8}, {"75", 7, 9},
    {"74", 8, 9}, {"65", 6, 8}, {"64", 7, 9}, {"54", 6, 8}, {"53", 8, 9}, {"43", 7, 9},
    {"42", 8, 9}, {"32", 8, 9},
};

int GroupOf(const StartingHand& hand) {
  // The table has all thirteen pairs, so the search finds an entry and its result is used
  // unchecked.
  if (hand.isPair()) return std::ranges::find(kPairGroups, hand.code, &PairGroup::code)->group;
  const auto* entry = std::ranges::find(kStartingHandGroups, hand.code, &HandGroup::code);
  // Hands that are not in the table, such as J6, fall into the worst group.
  if (entry == std::end(kStartingHandGroups)) return kWorstGroup;
  return hand.isSuited ? entry->suited : entry->offsuit;
}

}  // namespace

bool StartingHand::is(Codes codes) const { return std::ranges::find(codes, code) != codes.end(); }

StartingHand ClassifyStartingHand(Card first, Card second) {
  StartingHand hand{.highRank = std::max(first.rank, second.rank),
                    .lowRank = std::min(first.rank, second.rank),
                    .isSuited = first.suit == second.suit};
  // A7 becomes "Ax", group 5 suited and 9 offsuit, while A9 keeps a code of its own.
  const bool anyKicker = hand.highRank >= kKing && hand.lowRank < 9;
  hand.code = {RankLetter(hand.highRank), anyKicker ? 'x' : RankLetter(hand.lowRank)};
  hand.group = GroupOf(hand);
  return hand;
}

}  // namespace krav
