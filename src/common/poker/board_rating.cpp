/*
 * Measures how strong a hand the board makes possible by scoring its cards in threes and keeping
 * the highest score. RateBoard sorts a copy from high to low first, and the scoring of a triple
 * relies on that order. BoardFacts adds the score before the last card and a class that also
 * weighs what the board's cards make by themselves.
 */
#include "common/poker/board_rating.h"

#include <algorithm>
#include <functional>

namespace krav {
namespace {

int TripleScore(int first, int second, int third, bool suited) {
  // In sorted order a pair is always adjacent, so the middle card belongs to it: K 7 7 and 7 7 2
  // both score by the seven.
  if (first == second || second == third) return kQuads + second;
  if (suited) return kFlush + kAce;
  // The ace is high in the sorting, so A 4 2 would fail the spread test below and needs its own.
  if (first == kAce && second < 6 && third < 6) return kWheel;
  const int spread = first - third;
  // The lowest card opens the best straight: 9 8 6 allows one up to the ten. K Q J would pass the
  // ace, hence the cap.
  if (spread >= 2 && spread <= 4) return kStraight + std::min(third + 4, kAce);
  return kTrips + first;
}

int NutFlushRank(int first, int second, int third) {
  // Finds the highest rank of the suit not on the board: K 9 2 gives the ace, A 9 2 the king, A K
  // 7 the queen and A K Q the jack.
  if (first != kAce) return kAce;
  if (second != kKing) return kKing;
  return third == kQueen ? kJack : kQueen;
}

void RateBoardTriple(Card a, Card b, Card c, BoardThreat& threat) {
  const bool suited = a.suit == b.suit && b.suit == c.suit;
  if (suited) threat.nutFlushCard = Card{NutFlushRank(a.rank, b.rank, c.rank), a.suit};
  threat.score = std::max(threat.score, TripleScore(a.rank, b.rank, c.rank, suited));
  threat.topRank = std::max(threat.topRank, a.rank);
  threat.secondRank = std::max(threat.secondRank, b.rank);
}

}  // namespace

BoardThreat RateBoardTriples(const Cards& board) {
  BoardThreat threat;
  for (auto a = board.begin(); a != board.end(); ++a) {
    for (auto b = a + 1; b != board.end(); ++b) {
      // Moving forward only keeps each triple in the board's order. Five cards give ten triples,
      // and fewer than three leave the threat at its defaults.
      for (auto c = b + 1; c != board.end(); ++c) RateBoardTriple(*a, *b, *c, threat);
    }
  }
  return threat;
}

BoardThreat RateBoard(Cards board) {
  std::ranges::sort(board, std::greater{}, &Card::code);
  return RateBoardTriples(board);
}

BoardClass StrengthClass(int boardScore, const Rating& own) {
  // The first test that holds decides, so the cards' own strength goes before what the board
  // merely makes possible.
  if (own.value > kQuads) return BoardClass::Quads;
  if (own.value > kFlush) return BoardClass::FourFlush;
  if (own.value > kStraight) return BoardClass::FourStraight;
  if (own.flushCount == 4) return BoardClass::FourFlush;
  if (own.straightCount == 4) return BoardClass::FourStraight;
  if (own.value > kTrips) return BoardClass::Trips;
  if (own.value > kTwoPair) return BoardClass::TwoPair;
  if (boardScore > kQuads) return BoardClass::Paired;
  if (boardScore > kFlush) return BoardClass::ThreeFlush;
  return boardScore > kStraight ? BoardClass::ThreeStraight : BoardClass::Plain;
}

BoardFacts::BoardFacts(const Cards& board) : BoardThreat(RateBoard(board)) {
  previousScore =
      std::ssize(board) > kFlopSize ? RateBoard({board.begin(), board.end() - 1}).score : score;
  const Rating own = EvaluateKnownCards(board);
  value = own.value;
  flushCount = own.flushCount;
  boardClass = StrengthClass(score, own);
}

}  // namespace krav
