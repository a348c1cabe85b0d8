/*
 * Reads a prepared deck from a text file and checks it line by line. The result holds either a
 * deck or a fault, or neither if there is no file, in which case the caller keeps its own shuffle.
 */
#include "tables/grandtbl/preset_deck.h"

#include <algorithm>

#include "common/text/lines.h"
#include "platform/ascii.h"

namespace krav::grandtbl {
namespace {

const std::string kFileName = "CARDSIN.TXT";

PresetDeck FaultInLine(std::size_t index, const std::string& fault) {
  return {.fault = kFileName + ": line " + std::to_string(index + 1) + " " + fault};
}

// Blank lines at the end are dropped first, so that they do not count as surplus cards.
PresetDeck Parse(std::vector<std::string> lines) {
  while (!lines.empty() && Trimmed(lines.back()).empty()) lines.pop_back();
  Deck::Order order;
  for (std::size_t index = 0; index < order.size(); ++index) {
    if (index == lines.size()) return FaultInLine(index, "is missing");
    const std::optional<Card> card = Card::FromCode(Trimmed(lines[index]));
    if (!card) return FaultInLine(index, "is not a card");
    // Looks only at the cards already read, since the rest of the order is not filled in yet.
    if (std::count(order.begin(), order.begin() + index, *card) > 0) {
      return FaultInLine(index, "repeats a card");
    }
    order[index] = *card;
  }
  if (lines.size() > order.size()) return FaultInLine(order.size(), "should not be there");
  return {.deck = Deck(order)};
}

}  // namespace

PresetDeck ReadPresetDeck(const Files& files) {
  // The first file found decides, even if it is faulty; the second place is not tried after it.
  for (const std::string& path : {kFileName, files.DataFilePath(kFileName, "")}) {
    try {
      if (files.FileExists(path)) return Parse(SplitLines(files.ReadFile(path)));
    } catch (const FileError&) {
      return {.fault = kFileName + " cannot be read"};
    }
  }
  return {};
}

}  // namespace krav::grandtbl
