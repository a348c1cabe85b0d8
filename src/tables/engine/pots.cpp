/*
 * Tracks how much of the pot each live seat can win and shares the pot out accordingly. CloseRound
 * turns the round's bets into pot caps, TopTier reads those caps to cut off the highest layer, and
 * UncalledBet and StacksAfterShowdown build on that layer. Caps are current only after CloseRound,
 * so the others have to follow it.
 */
#include "tables/engine/pots.h"

#include <algorithm>

namespace krav {
namespace {

// Takes from each seat no more than `bet`, the bettor's own chips included. With bets of 100, 60
// and 20, a bet of 60 matches 60 + 60 + 20 = 140.
Money MatchedBets(const Table& table, Money bet) {
  Money matched = 0;
  for (const SeatState& other : table.states) matched += std::min(other.roundBet, bet);
  return matched;
}

}  // namespace

void CloseRound(Table& table) {
  for (SeatState& state : table.states) {
    // A seat that put nothing in keeps its earlier cap. Folded seats get none, but their chips
    // still count in MatchedBets.
    if (!state.out && state.roundBet > 0) {
      state.potCap = table.potAtRoundStart + MatchedBets(table, state.roundBet);
    }
    state.potCap = std::min(state.potCap, table.pot);  // the rake may have made it smaller
  }
  // Needs a loop of its own: MatchedBets reads every seat's bet, so clearing them in the first
  // loop would shrink the caps of later seats.
  for (SeatState& state : table.states) {
    state.roundBet = 0;
    state.hadItsSay = false;
  }
  table.potAtRoundStart = table.pot;
  table.previousCloser = table.closingSeat;
  // For good: a refund does not bring a seat that was all in back into the betting.
  if (table.ableCount() <= 1) table.bettingOver = true;
  table.raiseCount = 0;
  table.actionsSinceRaise = 0;
  table.largestRaise = 0;
}

Tier TopTier(const Table& table) {
  const Money top = std::ranges::max(table.states, {}, &SeatState::potCap).potCap;
  Tier tier;
  Money nextLevel = 0;
  for (const Seat seat : table.seats()) {
    if (table[seat].out) continue;
    if (table[seat].potCap == top) {
      tier.eligible.push_back(seat);
    } else {
      nextLevel = std::max(nextLevel, table[seat].potCap);
    }
  }
  // With 50 in the pot before bets of 100, 60 and 20, the caps are 230, 190 and 110. The top tier
  // is 230 - 190 = 40, reached by one seat.
  tier.amount = table.pot - nextLevel;
  tier.isSidePot = nextLevel > 0;
  return tier;
}

std::optional<Payment> UncalledBet(const Table& table) {
  const Tier tier = TopTier(table);
  if (!tier.isSidePot || tier.eligible.size() > 1) return std::nullopt;
  return Payment{tier.eligible.front(), tier.amount};
}

Split SplitPot(const Table& table, Money amount, const std::vector<Seat>& winners, Money chip) {
  const Money count = std::ssize(winners);
  // Rounds down to whole chips: 130 among three winners in chips of 5 gives 40 each and leaves 10,
  // two odd chips. There has to be at least one winner.
  Split split{.share = amount / (count * chip) * chip};
  Money left = amount - count * split.share;
  const bool notWorthSplitting = split.share == 0 && chip > 1;
  for (Seat seat = table.after(table.buttonSeat); left > 0; seat = table.after(seat)) {
    if (std::ranges::find(winners, seat) == winners.end()) continue;
    split.oddChips.push_back({seat, notWorthSplitting ? left : std::min(chip, left)});
    left -= split.oddChips.back().amount;
  }
  return split;
}

PerSeat<Money> StacksAfterShowdown(Table table, const PerSeat<HandValue>& values,
                                   const Payout& payout) {
  // Works on its own copy of the table. Each payment lowers the caps to what is left in the pot,
  // so the next tier comes to the top by itself.
  while (table.pot > 0) {
    const Tier tier = TopTier(table);
    HandValue best;
    for (const Seat seat : tier.eligible) best = std::max(best, values[seat]);
    std::vector<Seat> winners = tier.eligible;
    std::erase_if(winners, [&](Seat seat) { return values[seat] < best; });
    if (winners.size() == 1 && !tier.isSidePot) {
      const Money pot = table.pot;
      table.PayFromPot(winners.front(), pot);
      table[winners.front()].stack -= TipOn(payout.tip, pot);
      break;
    }

    const Split split = SplitPot(table, tier.amount, winners, payout.smallestChip);
    for (const Payment oddChip : split.oddChips) {
      if (payout.houseKeepsOddChips) {
        table.TakeFromPot(oddChip.amount);
      } else {
        table.PayFromPot(oddChip.seat, oddChip.amount);
      }
    }
    for (const Seat seat : winners) table.PayFromPot(seat, split.share);
  }
  PerSeat<Money> stacks{};
  std::ranges::transform(table.states, stacks.begin(), &SeatState::stack);
  return stacks;
}

}  // namespace krav
