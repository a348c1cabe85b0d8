// Numbers in the game's binary files: low byte first, whatever the machine.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace krav {

template <std::unsigned_integral Bits>
std::string ToLittleEndian(Bits bits) {
  std::string bytes;
  for (std::size_t i = 0; i < sizeof bits; ++i) bytes += static_cast<char>(bits >> (8 * i));
  return bytes;
}

// From the front of `bytes`, which must be long enough.
template <std::unsigned_integral Bits>
Bits FromLittleEndian(std::string_view bytes) {
  Bits bits = 0;
  for (std::size_t i = 0; i < sizeof bits; ++i) {
    bits |= static_cast<Bits>(static_cast<unsigned char>(bytes[i])) << (8 * i);
  }
  return bits;
}

}  // namespace krav
