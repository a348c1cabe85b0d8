// How the Omaha players read the community cards.
#pragma once

#include "common/poker/board_rating.h"

namespace krav::omaha {

struct OmahaBoard : BoardThreat {
  HandValue value;  // of the board's cards alone
  BoardClass boardClass = BoardClass::Plain;
};

OmahaBoard RateOmahaBoard(Cards board);

}  // namespace krav::omaha
