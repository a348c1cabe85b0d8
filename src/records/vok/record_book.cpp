/*
 * Runs the record book from its cover until control goes back to the casino program. The player's
 * record and the totals are read once, before anything is drawn. Browse then alternates between
 * the index and an entry's page until ChooseEntry returns null.
 */
#include "records/vok/record_book.h"

#include "records/vok/pages.h"

namespace krav::vok {
namespace {

constexpr int kOpeningTicks = 12;
constexpr int kClosingTicks = 6;
constexpr int kRightPageLeft = 315;

// Null when the player closes the book.
const Entry* ChooseEntry(Input& input) {
  while (true) {
    input.ForgetPresses();
    const Gesture gesture = input.WaitKeyOrClick();
    if (gesture.key == Key::Esc || gesture.right) return nullptr;
    if (!gesture.left) continue;
    // A click left of x = 315 is on the left page and closes the book. One on the right page that
    // hits no entry is ignored, and the wait starts again.
    if (gesture.at.x < kRightPageLeft) return nullptr;
    for (const Entry& entry : kIndex) {
      if (entry.zone.surrounds(gesture.at)) return &entry;
    }
  }
}

void Browse(Services& services, const PlayerRecord& player, const LifetimeTotals& totals) {
  DrawIndex(services, player);
  while (const Entry* entry = ChooseEntry(services.input)) {
    DrawEntry(services, *entry, FiguresOf(totals, entry->first, entry->last));
    services.input.WaitKeyOrClick();
    DrawIndex(services, player);
  }
}

}  // namespace

void Run(Services& services) {
  services.ProgramStartup();
  const PlayerRecord player = ReadPlayerRecord(services.files, services.state.playerNumber);
  const LifetimeTotals totals = ReadLifetimeTotals(services.files);

  DrawCover(services);
  services.clock.PauseTicks(kOpeningTicks);

  // If there is no way back to the room, the book opens again.
  while (true) {
    Browse(services, player, totals);
    DrawCover(services);
    services.clock.PauseTicks(kClosingTicks);
    // Set before the chain, because the next program reads its place from the state.
    services.state.location = Location::Room;
    services.ChainProgram("casino");
  }
}

}  // namespace krav::vok
