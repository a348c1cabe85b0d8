#include "tables/omaha/board.h"

#include <algorithm>
#include <functional>

namespace krav::omaha {
namespace {

// No more than three of the board's cards can play, so nothing is more frightening than Trips.
BoardClass ClassifyBoard(int boardScore, HandValue boardValue) {
  return std::min(StrengthClass(boardScore, {boardValue}), BoardClass::Trips);
}

}  // namespace

OmahaBoard RateOmahaBoard(Cards board) {
  std::ranges::sort(board, std::greater{}, &Card::rank);
  const BoardThreat threat = RateBoardTriples(board);
  const HandValue value = EvaluateKnownCards(board).value;
  return {threat, value, ClassifyBoard(threat.score, value)};
}

}  // namespace krav::omaha
