// Chips on the table screen: in piles, scattered in the pot, and in front of the player.
#pragma once

#include <functional>
#include <span>

#include "common/table/chips.h"
#include "services/services.h"

namespace krav {

// At a table of nine.
constexpr Rect kPlayerStackArea = {237, 259, 323, 321};
constexpr int kStackTicks = 4;  // before that area is drawn anew
constexpr Rect kPotArea = {250, 80, 400, 160};
// Where the corners of the pot's chips may fall.
constexpr Rect kPotScatter = {250, 80, 349, 124};

// The DelayLoop count after the sound of many chips.
constexpr int kChipsDelay = 700;

// A picture that stands for some of an amount, and is shown when the amount is above a figure.
struct ChipToken {
  Chip chip;
  Point at;
  Money above;
};

// A chip on its way onto a pile.
struct PiledChip {
  int below = 0;        // chips before it
  int belowOfKind = 0;  // those of them that are like it
  bool shown = true;
  bool addsToBet = false;  // the seat has chips out already
};

struct PileStyle {
  int tallest = 5;  // of one kind of large chip
  bool (*clicks)(PiledChip) = [](PiledChip chip) { return chip.below > 0 || chip.addsToBet; };
};

class ChipArt {
 public:
  explicit ChipArt(Services& services);

  void DrawChip(Chip chip, Point at) const;
  // What a chip drawn there covers.
  Rect ChipArea(Chip chip, Point at) const { return Rect::At(at, picture(chip).size()); }
  void DrawTokens(std::span<const ChipToken> tokens, Money amount) const;
  // Clears `area` for the tokens, and writes the amount on the rail.
  void DrawPlayerStack(Rect area, std::span<const ChipToken> tokens, Money stack) const;

  // Stacks the chips up one by one, and returns the area that they cover.
  Rect DrawPile(const Chips& chips, Point at, const PileStyle& style, bool addsToBet = false) const;
  // Throws the chips down, largest first, with a rattle for each kind.
  void DrawPotChipPiles(Chips chips, Rect scatter = kPotScatter) const;
  // Takes the pot off the table by way of the winner's place, where `rattle` is called.
  void PushPot(Rect potArea, Point to, const std::function<void()>& rattle) const;

 private:
  const Picture& picture(Chip chip) const { return pictures_[static_cast<int>(chip) - 1]; }

  Services& services_;
  std::vector<Picture> pictures_;
};

}  // namespace krav
