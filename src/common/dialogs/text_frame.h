// A box of line-drawing characters with a drop shadow, for a few lines of text on the table screen.
#pragma once

#include "services/screen.h"

namespace krav {

// For what is written inside.
constexpr Ink kFramedInk = {Colour::White, Colour::Red};

// The frame's sides stand in the columns of `first` and `last`, and it runs above and below their
// rows. A margin of one column lies on either side.
void TextFrame(Screen& screen, Cell first, Cell last);

}  // namespace krav
