#include "tables/omaha/hands.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "common/poker/starting_hand.h"

namespace krav::omaha {
namespace {

// As bad as six pairs of cards that are not worth listing.
constexpr int kScoreOfTrips = 6 * kWorstGroup;
// By the number of cards in the longest suit. Only two of them can play.
constexpr int kSuitPenalties[] = {0, 0, 0, 3, 8};

// A row for every two hole cards, with every three of the board.
constexpr Pick kPicks[] = {
    "01456", "01457", "01458", "01467", "01468", "01478", "01567", "01568", "01578", "01678",
    "02456", "02457", "02458", "02467", "02468", "02478", "02567", "02568", "02578", "02678",
    "03456", "03457", "03458", "03467", "03468", "03478", "03567", "03568", "03578", "03678",
    "12456", "12457", "12458", "12467", "12468", "12478", "12567", "12568", "12578", "12678",
    "13456", "13457", "13458", "13467", "13468", "13478", "13567", "13568", "13578", "13678",
    "23456", "23457", "23458", "23467", "23468", "23478", "23567", "23568", "23578", "23678",
};

// High pairs, and aces or kings that can make a flush, count for more than at hold'em.
int ScoreOfTwo(Card first, Card second) {
  const StartingHand hand = ClassifyStartingHand(first, second);
  if (hand.isPair()) return hand.group - 2 * std::max(hand.highRank - 9, 0);
  return hand.suited({"Ax", "Kx"}) ? hand.group - 1 : hand.group;
}

// How many of the cards agree in their rank, or in their suit, at most.
std::ptrdiff_t MostAlike(const Cards& cards, auto Card::*feature) {
  std::ptrdiff_t most = 0;
  for (const Card card : cards) {
    most = std::max(most, std::ranges::count(cards, card.*feature, feature));
  }
  return most;
}

}  // namespace

int OmahaStartScore(const Cards& hole) {
  if (MostAlike(hole, &Card::rank) >= 3) return kScoreOfTrips;
  int score = kSuitPenalties[MostAlike(hole, &Card::suit)];
  for (auto first = hole.begin(); first != hole.end(); ++first) {
    for (auto second = first + 1; second != hole.end(); ++second) {
      score += ScoreOfTwo(*first, *second);
    }
  }
  return score;
}

Rating BestOmahaHand(const Cards& hole, const Cards& board) {
  const Cards cards = Joined(hole, board);
  std::vector<Pick> picks;
  std::ranges::copy_if(kPicks, std::back_inserter(picks),
                       [&](Pick pick) { return pick.back() - '0' < std::ssize(cards); });
  return PickBest(cards, picks);
}

}  // namespace krav::omaha
