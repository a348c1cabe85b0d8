#include "common/text/money_text.h"

#include <algorithm>

namespace krav {

std::string ZeroToLetterO(std::string text) {
  std::ranges::replace(text, '0', 'O');
  return text;
}

std::string NumberText(std::int64_t number) { return ZeroToLetterO(std::to_string(number)); }

std::string FormatMoney(Money amount) {
  std::string digits = NumberText(amount).substr(amount < 0 ? 1 : 0);
  for (auto comma = std::ssize(digits) - 3; comma > 0; comma -= 3) digits.insert(comma, ",");
  return (amount < 0 ? "-$" : "$") + digits;
}

}  // namespace krav
