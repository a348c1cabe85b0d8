#include "tables/omaha/board.h"

#include <algorithm>
#include <functional>

namespace krav::omaha {

OmahaBoard RateOmahaBoard(Cards board) {
  std::ranges::sort(board, std::greater{}, &Card::rank);
  const BoardThreat threat = RateBoardTriples(board);
  const HandValue value = EvaluateKnownCards(board).value;
  return {threat, value, std::min(StrengthClass(threat.score, {value}), BoardClass::Trips)};
}

}  // namespace krav::omaha
