// Numbers in binary files, which hold the lowest byte first.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>

namespace krav {

// The caller has made sure that the bytes are there.
template <typename Number>
Number ReadLittleEndian(std::string_view bytes, std::size_t offset = 0) {
  std::array<char, sizeof(Number)> raw{};
  bytes.copy(raw.data(), raw.size(), offset);
  if (std::endian::native == std::endian::big) std::ranges::reverse(raw);
  return std::bit_cast<Number>(raw);
}

template <typename Number>
std::string LittleEndian(Number number) {
  auto raw = std::bit_cast<std::array<char, sizeof(Number)>>(number);
  if (std::endian::native == std::endian::big) std::ranges::reverse(raw);
  return {raw.begin(), raw.end()};
}

}  // namespace krav
