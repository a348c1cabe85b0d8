/*
 * Cuts the command line at blanks and lets each word set its switch, so a value cannot contain a
 * blank.
 */
#include "game/command_line.h"

#include <algorithm>
#include <charconv>

#include "platform/ascii.h"

namespace krav::game {
namespace {

constexpr int kMaxWords = 10;

void ApplyWord(std::string_view word, Switches& switches) {
  // Taking the value from position 2 would throw on a shorter word.
  if (word.size() < 2) return;
  const std::string_view value = word.substr(2);
  if (word.starts_with("/D")) {
    // from_chars leaves the number alone when it finds no digits, so "/D" by itself gives 0 even
    // after an earlier "/D3".
    switches.debugLevel = 0;
    std::from_chars(value.data(), value.data() + value.size(), switches.debugLevel);
  } else if (word.starts_with("/S")) {
    switches.dataDir = value;
  } else if (word.starts_with("/O")) {
    switches.startDrive = value.substr(0, 1);
    // "/OC:\GAMES" gives drive "C" and directory "\GAMES". The limit keeps a value shorter than
    // two letters from throwing.
    switches.startDir = value.substr(std::min(value.size(), std::size("C:") - 1));
  }
}

}  // namespace

Switches ParseCommandLine(std::string_view tail) {
  Switches switches;
  // Once the tail is used up, the remaining rounds see empty words, which ApplyWord ignores.
  for (int count = 0; count < kMaxWords; ++count) {
    tail = TrimmedLeft(tail);
    const std::string_view word = tail.substr(0, tail.find(' '));
    ApplyWord(word, switches);
    tail.remove_prefix(word.size());
  }
  return switches;
}

}  // namespace krav::game
