/*
 * Changes case by shifting the 26 plain letters, leaving other bytes alone, and trims spaces and
 * tabs.
 */
#include "platform/ascii.h"

namespace krav {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string Recased(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

}  // namespace

std::string UpperCase(std::string_view text) { return Recased(text, 'a', 'A'); }
std::string LowerCase(std::string_view text) { return Recased(text, 'A', 'a'); }

std::string_view TrimmedLeft(std::string_view text) {
  // A text of blanks only gives npos, which min turns into an empty result.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

std::string_view TrimmedRight(std::string_view text) {
  // For blanks only, npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace krav
