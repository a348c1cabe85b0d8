/*
 * Prints with an explicit length, since a string_view need not end in a zero.
 */
#include "platform/device.h"

#include <cstdio>

namespace krav {

void PrintComplaint(std::string_view message) {
  std::fprintf(stderr, "krav: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace krav
