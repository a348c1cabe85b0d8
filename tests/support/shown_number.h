// Reading a number back from the screen.
#pragma once

#include <string>

#include "common/text/money_text.h"

namespace krav {

// The first number in a text, with the letter O read as a zero.
inline int NumberIn(std::string text) {
  text = LetterOToZero(text);
  std::erase(text, ',');
  return std::stoi(text.substr(text.find_first_of("0123456789")));
}

}  // namespace krav
