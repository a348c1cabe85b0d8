/*
 * Offers the moves possible from a page as a button bar and returns the page to show next, or none
 * to leave.
 */
#include "common/dialogs/page_buttons.h"

#include "common/dialogs/button_bar.h"
#include "common/text/layout.h"

namespace krav {
namespace {

constexpr int kBarTop = 325;
// On the first page "Next" stands where it will on the second, so the mouse need not move.
constexpr int kFirstNextX = 312;

}  // namespace

std::optional<int> TurnPage(Services& services, const PageButtons& buttons, int page,
                            int pageCount) {
  ButtonBar bar = {.choosesOnRelease = buttons.choosesOnRelease,
                   .rightPressRepeats = !buttons.leftPressOnly,
                   .takesEarlyPresses = buttons.takesEarlyPresses};
  // Runs parallel to bar.labels, so the chosen index finds its page. On page 0 of 3 the labels are
  // "Next" and the leave label, and the targets are 1 and none.
  std::vector<std::optional<int>> targets;
  const auto offer = [&](std::string_view label, Key key, std::optional<int> target) {
    bar.labels.emplace_back(label);
    // Either every button gets a key or none does; a gap would shift the keys against the labels.
    if (!buttons.leftPressOnly) bar.keys.push_back(key);
    targets.push_back(target);
  };
  if (page > 0) offer("Previous", Key::PgUp, page - 1);
  if (page + 1 < pageCount) offer("Next", Key::PgDn, page + 1);
  offer(buttons.leaveLabel, Key::Esc, std::nullopt);

  const bool startsWithNext = page == 0 && pageCount > 1;
  bar.origin = {startsWithNext ? kFirstNextX : CentredBarX(bar.labels, kTableMiddleX), kBarTop};
  return targets[ChooseButton(services, bar)];
}

}  // namespace krav
