// Cutting the sources' texts into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krav::packer {

// No word is empty.
inline std::vector<std::string> Split(std::string_view text, std::string_view between = " \t\r\n") {
  std::vector<std::string> words;
  for (auto start = text.find_first_not_of(between); start != std::string_view::npos;) {
    const auto end = text.find_first_of(between, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(between, end);
  }
  return words;
}

}  // namespace krav::packer
