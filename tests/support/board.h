// Setting a table at the street that a board belongs to.
#pragma once

#include <algorithm>
#include <string_view>

#include "support/cards.h"
#include "tables/engine/table.h"

namespace krav {

// No cards mean before the flop.
inline void SetBoard(Table& table, std::string_view codes) {
  table.board = CardsOf(codes);
  table.street = static_cast<Street>(std::max<int>(1, std::ssize(table.board) - 1));
}

}  // namespace krav
