// The house style for numbers: every digit zero is written as the letter O.
#pragma once

#include <string>

#include "services/chain_state.h"

namespace krav {

std::string ZeroToLetterO(std::string text);
std::string LetterOToZero(std::string text);
// 10 gives "1O".
std::string NumberText(std::int64_t number);
// 10000 gives "1O,OOO". The number is not negative.
std::string GroupedText(std::int64_t number);
// 10000 gives "$1O,OOO", 0 gives "$O" and -5 gives "-$5".
std::string FormatMoney(Money amount);

}  // namespace krav
