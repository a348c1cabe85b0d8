// CARDSIN.TXT: while this file exists, every hand is dealt from the order that it gives, one card
// to a line, such as "AS" or "TD". It may lie in the current directory or with the saved games.
#pragma once

#include <optional>
#include <string>

#include "common/poker/deck.h"
#include "services/files.h"

namespace krav::grandtbl {

// Both are empty if there is no such file.
struct PresetDeck {
  std::optional<Deck> deck;
  std::string fault;  // short enough for a banner
};

PresetDeck ReadPresetDeck(const Files& files);

}  // namespace krav::grandtbl
