// Player 1's trip files as bytes, to set a trip up before a run and to see what a run has left.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/little_endian.h"
#include "support/sandbox.h"

namespace krav {

// One whole number to a line, as the game writes them.
inline std::string NumberLines(const std::vector<int>& numbers) {
  std::string lines;
  for (const int number : numbers) lines += " " + std::to_string(number) + " \r\n";
  return lines;
}

inline std::string BankrollBytes(std::int32_t bankroll) { return LittleEndian(bankroll); }

// The extensions of those that exist, as in "gam tim br ltr".
inline std::string TripFiles(const Sandbox& sandbox) {
  std::string found;
  for (const std::string extension : {"gam", "tim", "br", "ltr", "sat", "wce"}) {
    if (sandbox.has("player1." + extension)) found += (found.empty() ? "" : " ") + extension;
  }
  return found;
}

// Makes player 1 a woman. Without this, a run that starts in a program brings a man.
inline void RegisterWoman(const Sandbox& sandbox) {
  sandbox.Write("players.dat",
                "Ada            Marsh          Ace            Tulsa          Oklahoma       F34");
}

}  // namespace krav
