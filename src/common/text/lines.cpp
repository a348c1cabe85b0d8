/*
 * Takes one line at a time off the front of the text until nothing is left. An empty line in the
 * middle is kept, but a line break at the very end adds no line.
 */
#include "common/text/lines.h"

#include <algorithm>

namespace krav {

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::string_view line = text.substr(0, text.find('\n'));
    // The last line may have no break, so the step past it is held to what is left. This comes
    // before the '\r' is cut off, while the line still has its full length.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace krav
