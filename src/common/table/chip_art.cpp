/*
 * Draws chips with pictures that are loaded once and found by the chip's number. An amount is
 * shown either by tokens, each with a threshold, or chip by chip as a pile or a scattered pot.
 * Piles and pots make their sounds while they are drawn, and PushPot finally lifts the drawn pot
 * off the screen as one picture.
 */
#include "common/table/chip_art.h"

#include <algorithm>

#include "common/effects/effects.h"
#include "common/table/felt.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr Point kPileStep = {1, -2};
constexpr int kClickDelay = 200;
// No amount takes more than four of a smaller kind, so those are always shown in full.
constexpr Money kLargeChip = 100;

}  // namespace

ChipArt::ChipArt(Services& services) : services_(services) {
  const ImageArchive archive(services.files, "chips",
                             {"Error opening chip file", ImageArchive::kUsualComplaints.read});
  // picture() takes 1 off the chip's number, so the records must be loaded in order and without a
  // gap. A kind added after the last one needs a new bound here.
  for (int record = 1; record <= static_cast<int>(Chip::Event10000); ++record) {
    pictures_.push_back(archive.Load(record));
  }
}

void ChipArt::DrawChip(Chip chip, Point at) const {
  services_.screen.DrawSprite(picture(chip), at);
}

void ChipArt::DrawTokens(std::span<const ChipToken> tokens, Money amount) const {
  for (const ChipToken& token : tokens) {
    // Strictly above: a token for 100 is missing at 100 and appears at 101.
    if (amount > token.above) DrawChip(token.chip, token.at);
  }
}

void ChipArt::DrawPlayerStack(Rect area, std::span<const ChipToken> tokens, Money stack) const {
  ClearToFelt(services_.screen, area);
  DrawTokens(tokens, stack);
  // The blanks wipe out a longer amount.
  CentredText(services_.screen, Blanks(5) + FormatMoney(stack) + Blanks(5), kRailRow, kRailInk);
}

Rect ChipArt::DrawPile(const Chips& chips, Point at, const PileStyle& style, bool addsToBet) const {
  Rect covered = Rect::At(at, {});
  for (auto chip = chips.begin(); chip != chips.end(); ++chip) {
    const int below = static_cast<int>(chip - chips.begin());
    const int belowOfKind = static_cast<int>(std::count(chips.begin(), chip, *chip));
    // With `tallest` at 5, the sixth chip of 100 has five like it below and is not shown.
    const bool shown = ValueOf(*chip) < kLargeChip || belowOfKind < style.tallest;
    // Asked before a hidden chip is skipped, so that one can click too.
    if (style.clicks({below, belowOfKind, shown, addsToBet})) {
      PlayChipClicks(services_, 1, kClickDelay);
    }
    if (!shown) continue;
    // Only shown chips move the spot, so hidden ones leave no gap.
    if (below > 0) at = at + kPileStep;
    DrawChip(*chip, at);
    const Rect drawn = ChipArea(*chip, at);
    // The pile climbs to the right: the left edge stays the first chip's, while top and right
    // follow the latest. Without chips the area is empty.
    covered = {covered.left, drawn.top, drawn.right, std::max(covered.bottom, drawn.bottom)};
  }
  return covered;
}

void ChipArt::DrawPotChipPiles(Chips chips, Rect scatter) const {
  // Sorting brings equal chips together, which the test for the end of a kind relies on. `chips`
  // is a copy, so the caller's order stays.
  std::ranges::sort(chips, std::greater{});
  for (auto chip = chips.begin(); chip != chips.end(); ++chip) {
    DrawChip(*chip, services_.chance.PointIn(scatter));
    if (chip + 1 == chips.end() || chip[1] != *chip) PlayChipsSound(services_, kChipsDelay);
  }
}

void ChipArt::PushPot(Rect potArea, Point to, const std::function<void()>& rattle) const {
  Screen& screen = services_.screen;
  const Picture pot = LiftFromFelt(screen, potArea);
  const Rect place = Rect::At(to, pot.size());
  // Kept only after the pot is lifted, so that no part of it is kept where the two areas overlap.
  const KeptArea felt(screen, place);
  ClearToFelt(screen, place);
  screen.DrawSprite(pot, to);
  rattle();
  services_.clock.PauseSeconds(1);
}

}  // namespace krav
