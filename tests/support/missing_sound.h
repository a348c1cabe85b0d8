// Every game that a test plays also proves that the sounds it asks for are on the disc.
#pragma once

#include <gtest/gtest.h>

#include "platform/device.h"

namespace krav {

// "Huh" is asked for when no clip says a word, and is meant to be silence.
inline bool IsMissingSound(const Happening& it) {
  using enum Happening::Kind;
  return !it.found &&
         ((it.kind == Voice && it.name != "Huh") || it.kind == Effect || it.kind == Music);
}

inline void ExpectNoMissingSound(const Happening& it) {
  EXPECT_FALSE(IsMissingSound(it)) << "The disc lacks the sound " << it.speaker << " " << it.name;
}

}  // namespace krav
