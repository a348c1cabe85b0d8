#include "common/dialogs/button_bar.h"

#include <gmock/gmock.h>

#include "support/workbench.h"

namespace krav {
namespace {

using testing::Each;
using testing::ElementsAre;

// The buttons cover x 249 to 298 and 304 to 353, and y 223 to 238.
ButtonBar FoldOrCall() { return {.labels = {"Fold", "Call"}, .origin = {250, 220}}; }

TEST(ButtonBar, OnlyALeftPressOnAButtonChoosesAndTheBarLeavesNoTrace) {
  Workbench bench;
  bench.services().screen.Clear(Colour::Green);
  std::vector<Point> misses;
  ButtonBar bar = FoldOrCall();
  bar.onMiss = [&](Point at) { misses.push_back(at); };
  bench.commands = {"key esc", "rclick 260 230", "click 303 230", "click 260 239", "click 304 238"};

  EXPECT_EQ(ChooseButton(bench.services(), bar), 1);
  EXPECT_THAT(misses, ElementsAre(Point{303, 230}, Point{260, 239}));
  const auto pixels = bench.services().screen.page(Page::Front).pixels();
  EXPECT_THAT(std::vector(pixels.begin(), pixels.end()), Each(Colour::Green));
}

TEST(ButtonBar, SlidingOffAHeldButtonTakesThePressBack) {
  Workbench bench;
  ButtonBar bar = FoldOrCall();
  bar.choosesOnRelease = true;
  // The script cannot drag, so the mouse is held and moved by hand once the press has been read.
  Inbox& mouse = bench.services().pump.inbox();
  bool dragged = false;
  bench.services().pump.SetBackgroundWork([&] {
    if (!dragged && bench.services().input.LastPressPosition() == Point{260, 230}) {
      dragged = mouse.leftDown = true;
      mouse.pointer = {260, 200};
    }
    return kNever;
  });
  bench.commands = {"click 260 230", "click 310 230"};

  EXPECT_EQ(ChooseButton(bench.services(), bar), 1);
}

}  // namespace
}  // namespace krav
