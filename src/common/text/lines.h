// Cutting a text into its lines, whichever way they end.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace krav {

std::vector<std::string> SplitLines(std::string_view text);

}  // namespace krav
