// Every game that a test plays also proves that the sounds it asks for are on the disc.
#pragma once

#include <gtest/gtest.h>

#include "platform/device.h"

namespace krav {

inline void ExpectNoMissingSound(const Happening& it) {
  using enum Happening::Kind;
  if ((it.kind == Voice && it.name != "Huh") || it.kind == Effect || it.kind == Music) {
    EXPECT_TRUE(it.found) << "The disc lacks the sound " << it.speaker << " " << it.name;
  }
}

}  // namespace krav
