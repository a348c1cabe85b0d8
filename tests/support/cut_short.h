// A hand played on the script device and cut short by a closed window, to compare what a close
// leaves with what a kill at the same moment would: the last that the game kept.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "common/poker/deck.h"
#include "support/playthrough.h"
#include "tables/engine/game.h"

namespace krav {

struct HandCutShort {
  std::optional<HandIfEnded> kept;
  PerSeat<Money> ended{};  // as the close leaves them, or as the hand paid if it was not cut short
  Seat humanSeat = kNoSeat;

  // Nobody left in the hand can bet any more.
  bool leftToTheCards() const {
    return kept && std::ranges::none_of(kept->table.seats(),
                                        [&](Seat seat) { return kept->table[seat].canAct(); });
  }
};

// Every seat starts with `stacks`. The window is closed `closeAfter` ticks into the hand, if at
// all; every wait before that is answered with a click, since the human has no choice to make.
template <typename Kind>
HandCutShort PlayCutShort(const Sandbox& sandbox, int stake, Money stacks, const Deck& deck,
                          std::optional<int> closeAfter) {
  HandCutShort cut;
  const auto play = [&](Services& services) {
    services.state.dealerName = "Sally";
    Kind game(services);
    cut.humanSeat = game.table().humanSeat;
    for (const Seat seat : game.table().seats()) game.table()[seat].stack = stacks;
    game.StartHand();
    try {
      game.PlayHand(deck, [&](const HandIfEnded& hand) { cut.kept = hand; });
    } catch (const WindowClosed&) {
    }
    cut.ended = game.IfEndedNow().stacks;
  };
  std::vector<std::string> opening;
  if (closeAfter) opening.push_back("after " + std::to_string(*closeAfter) + " close");
  Playthrough game(sandbox, {.stake = stake, .code = play}, opening);
  constexpr int kMostWaits = 20;
  for (int waits = 0; game.running(); ++waits) {
    if (waits == kMostWaits) throw std::logic_error("The human is asked to decide");
    game.Click({10, 10});
  }
  return cut;
}

// Closes the window every few ticks into hands dealt from these shuffles: a kill at that moment
// leaves what the close does, and once nobody can bet, what the hand goes on to pay. Returns how
// many of the closes came then.
template <typename Kind>
int ExpectEveryCutToBeKept(const Sandbox& sandbox, int stake, Money stacks,
                           std::initializer_list<std::uint64_t> seeds, int lastTick) {
  int leftToTheCards = 0;
  for (const std::uint64_t seed : seeds) {
    Chance chance(seed);
    const Deck deck = ShuffleDeck(chance);
    const HandCutShort paid = PlayCutShort<Kind>(sandbox, stake, stacks, deck, std::nullopt);
    for (int ticks = 0; ticks <= lastTick; ticks += 6) {
      SCOPED_TRACE(testing::Message() << "shuffle " << seed << ", closed after " << ticks);
      const HandCutShort cut = PlayCutShort<Kind>(sandbox, stake, stacks, deck, ticks);
      if (!cut.kept) {
        EXPECT_EQ(cut.ended[cut.humanSeat], stacks) << "before the human's chips moved";
        continue;
      }
      EXPECT_EQ(cut.kept->stacks, cut.ended);
      if (cut.leftToTheCards()) {
        EXPECT_EQ(cut.ended, paid.ended);
        ++leftToTheCards;
      }
    }
  }
  return leftToTheCards;
}

}  // namespace krav
