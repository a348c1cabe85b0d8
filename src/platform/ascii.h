// Case, blanks and digits in the game's single-byte texts, whatever the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace krav {

std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string_view TrimmedLeft(std::string_view text);
std::string_view TrimmedRight(std::string_view text);
inline std::string_view Trimmed(std::string_view text) { return TrimmedLeft(TrimmedRight(text)); }

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

}  // namespace krav
