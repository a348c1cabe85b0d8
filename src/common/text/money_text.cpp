/*
 * Writes numbers with the letter O for zero, each function building on the one before: plain
 * digits, then commas, then the dollar sign.
 */
#include "common/text/money_text.h"

#include <algorithm>
#include <cstdlib>

namespace krav {

std::string ZeroToLetterO(std::string text) {
  std::ranges::replace(text, '0', 'O');
  return text;
}

// Every capital O changes, also one inside a word, so this is for texts that hold just a number.
std::string LetterOToZero(std::string text) {
  std::ranges::replace(text, 'O', '0');
  return text;
}

std::string NumberText(std::int64_t number) { return ZeroToLetterO(std::to_string(number)); }

std::string GroupedText(std::int64_t number) {
  std::string digits = NumberText(number);
  // Working from the right keeps the places still to come unshifted: 1234567 gets a comma at 4 and
  // then at 1, giving "1,234,567".
  for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 3) digits.insert(comma, ",");
  return digits;
}

std::string FormatMoney(Money amount) {
  // The sign is taken off first, since GroupedText would count it as a digit and turn -100 into
  // "-,1OO".
  return (amount < 0 ? "-$" : "$") + GroupedText(std::abs(amount));
}

}  // namespace krav
