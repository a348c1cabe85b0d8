/*
 * Checks that a press which cuts short the pause after a miss is not swallowed, but goes on to the
 * dialog as the player's next choice.
 */
#include <gtest/gtest.h>

#include "common/dialogs/amount_selector.h"
#include "common/dialogs/button_bar.h"
#include "support/workbench.h"

namespace krav {
namespace {

// As the tables show the pot: for a while, or until the player does something.
std::function<void(Point)> Lingers(Services& services) {
  return [&services](Point) { services.input.PauseUntilInput(Ticks(54)); };
}

TEST(AmountSelector, APressThatEndsWhatAMissSetOffIsThePlayersNext) {
  Workbench bench;
  // The undelayed press at 100, 100 comes first and misses. The other follows after 5 ticks, well
  // inside the pause of 54, and must both end it and accept the starting amount of 40.
  bench.commands = {"after 5 click 400 225", "click 100 100"};
  const std::optional<Money> amount =
      SelectAmount(bench.services(), {.minimum = 10,
                                      .maximum = 100,
                                      .step = 10,
                                      .start = 40,
                                      .onMiss = Lingers(bench.services())});
  EXPECT_EQ(amount, 40);
}

TEST(ButtonBar, APressThatEndsWhatAMissSetOffIsThePlayersNext) {
  Workbench bench;
  bench.commands = {"after 5 click 320 230", "click 100 100"};
  const ButtonBar bar = {
      .labels = {"Fold", "Call"}, .origin = {250, 220}, .onMiss = Lingers(bench.services())};
  EXPECT_EQ(ChooseButton(bench.services(), bar), 1);
}

}  // namespace
}  // namespace krav
