#include "support/soak.h"

#include <algorithm>
#include <set>

#include "support/plain_evaluator.h"
#include "support/table_bot.h"

namespace krav {

void HandAudit::Expect(bool holds, const std::string& fault) {
  if (!holds) faults.push_back("hand " + std::to_string(hands + 1) + ": " + fault);
}

// Who has bet or called, or posted a big blind, and is then raised by all-ins that come to less
// than a full raise, may only make up what it lacks.
void HandAudit::Acted(const Table& table, Seat seat, Money putIn) {
  if (putIn == 0) return;
  const Money before = table[seat].roundBet - putIn;
  Money highest = before;
  for (const Seat other : table.seats()) {
    if (other != seat) highest = std::max(highest, table[other].roundBet);
  }
  const bool hasActed = hasBet_[seat] || 2 * before > table.stakeUnit;
  if (hasActed && highest > before && !isFullRaise(table, highest - before)) {
    ++shortRaisesAnswered;
    Expect(table[seat].roundBet <= highest, "seat " + std::to_string(seat) + " put in " +
                                                std::to_string(putIn) + " when it lacked " +
                                                std::to_string(highest - before));
  }
  hasBet_[seat] = true;
}

bool HandAudit::isFullRaise(const Table& table, Money raise) const {
  if (rules_.noLimit) return raise >= table.stakeUnit;
  const Money bet = table.street >= Street::Turn ? 2 * table.stakeUnit : table.stakeUnit;
  return 2 * raise >= bet;
}

void HandAudit::RoundEnded(const Table& table) {
  Money bets = 0;
  Money highest = 0;
  for (const Seat seat : table.seats()) {
    Expect(table[seat].stack >= 0 && table[seat].roundBet >= 0, "a negative stack or bet");
    bets += table[seat].roundBet;
    highest = std::max(highest, table[seat].roundBet);
  }
  for (const Seat seat : table.seats()) {
    Expect(!table[seat].canAct() || table[seat].roundBet == highest,
           "the round closed with seat " + std::to_string(seat) + " short");
  }
  hasBet_ = {};
  Expect(table.pot >= 0, "a negative pot");
  const Money missing = table.potAtRoundStart + bets - table.pot;
  Expect(missing >= 0 && missing <= (rounds_.empty() ? rules_.largestRake : 0), "a wrong rake");
  rounds_.push_back(table);
}

void HandAudit::HandEnded(const Table& table, const PerSeat<Cards>& seatCards) {
  CheckCards(table, seatCards);
  CheckWinnings(table);
  Expect(table.pot == 0, "chips left in the pot");

  PerSeat<Money> due{};
  for (const Seat seat : table.seats()) {
    due[seat] = rounds_.front()[seat].stack + rounds_.front()[seat].roundBet;
    for (const Table& round : rounds_) due[seat] -= round[seat].roundBet;
  }
  std::vector<Seat> mainWinners;
  for (const Pot& pot : Pots()) {
    Expect(!pot.eligible.empty(), "a pot that nobody has reached");
    if (pot.eligible.empty()) continue;
    const std::vector<Seat> winners = Winners(pot, table, seatCards);
    Share(pot.amount, winners, table, due);
    if (winners.size() > 1) ++splitPots;
    if (!mainWinners.empty() && pot.eligible.size() > 1) ++sidePots;
    if (mainWinners.empty()) mainWinners = winners;
  }

  for (const Seat seat : table.seats()) {
    const Money stack = table[seat].stack;
    const bool tipped = mainWinners == std::vector{seat} && stack == due[seat] - rules_.tip;
    Expect(stack >= 0 && (stack == due[seat] || tipped),
           "seat " + std::to_string(seat) + " has " + std::to_string(stack) + " but is due " +
               std::to_string(due[seat]));
  }
  rounds_.clear();
  ++hands;
}

void HandAudit::CheckCards(const Table& table, const PerSeat<Cards>& seatCards) {
  Cards dealt = table.board;
  for (const Cards& cards : seatCards) dealt = Joined(dealt, cards);
  std::set<int> seen;
  for (const Card card : dealt) Expect(seen.insert(card.number()).second, card.code() + " twice");
}

void HandAudit::CheckWinnings(const Table& table) {
  PerSeat<Money> putIn{};
  for (const Table& round : rounds_) {
    for (const Seat seat : table.seats()) putIn[seat] += round[seat].roundBet;
  }
  for (const Seat seat : table.seats()) {
    const Money before = rounds_.front()[seat].stack + rounds_.front()[seat].roundBet;
    const Money won = table[seat].stack - (before - putIn[seat]);
    Money matched = 0;
    for (const Seat other : table.seats()) matched += std::min(putIn[other], putIn[seat]);
    Expect(won <= matched, "seat " + std::to_string(seat) + " won " + std::to_string(won) +
                               " but matched only " + std::to_string(matched));
  }
}

// A seat that stayed to the end has reached whatever it matched, and all of a round that it got
// through with chips to bet later.
bool HandAudit::reached(Seat seat, std::size_t round, Money level) const {
  if (rounds_.back()[seat].out) return false;
  if (rounds_[round][seat].roundBet >= level) return true;
  return std::any_of(rounds_.begin() + static_cast<int>(round) + 1, rounds_.end(),
                     [&](const Table& later) { return later[seat].roundBet > 0; });
}

// From the main pot up. Each round's bets are sliced at every size of bet.
std::vector<HandAudit::Pot> HandAudit::Pots() const {
  std::vector<Pot> pots;
  for (std::size_t round = 0; round < rounds_.size(); ++round) {
    const Table& table = rounds_[round];
    std::set<Money> levels;
    for (const Seat seat : table.seats()) levels.insert(table[seat].roundBet);

    Money below = 0;
    Money unraked = table.pot - table.potAtRoundStart;  // the rake comes off the top
    for (const Money level : levels) {
      Pot slice;
      for (const Seat seat : table.seats()) {
        if (table[seat].roundBet >= level) slice.amount += level - below;
        if (reached(seat, round, level)) slice.eligible.push_back(seat);
      }
      below = level;
      slice.amount = std::min(slice.amount, unraked);
      unraked -= slice.amount;
      if (slice.amount == 0) continue;
      if (pots.empty() || pots.back().eligible != slice.eligible) {
        pots.push_back({0, slice.eligible});
      }
      pots.back().amount += slice.amount;
    }
  }
  return pots;
}

std::vector<Seat> HandAudit::Winners(const Pot& pot, const Table& table,
                                     const PerSeat<Cards>& seatCards) const {
  PerSeat<PlainStrength> strengths{};
  for (const Seat seat : pot.eligible) {
    strengths[seat] = BestPlainStrength(seatCards[seat], table.board, rules_.exactlyTwoOwnCards);
  }
  std::vector<Seat> winners = pot.eligible;
  std::erase_if(winners, [&](Seat seat) { return strengths[seat] < std::ranges::max(strengths); });
  return winners;
}

// One chip at a time, round the winners from the button.
void HandAudit::Share(Money amount, const std::vector<Seat>& winners, const Table& table,
                      PerSeat<Money>& stacks) const {
  if (rules_.oddChipsLeaveTheTable) amount -= amount % std::ssize(winners);
  for (Seat seat = table.after(table.buttonSeat); amount > 0; seat = table.after(seat)) {
    if (std::ranges::count(winners, seat) == 0) continue;
    const Money chip = std::min(amount, rules_.smallestChip);
    stacks[seat] += chip;
    amount -= chip;
  }
}

std::string Soak(const Sandbox& sandbox, RunOptions options, const WatchedProgram& program,
                 int hands, HandObserver& observer) {
  TableBot bot(options.machine.seed, hands);
  options.code = [&](Services& services) { program(services, &observer); };
  try {
    ScriptRun(sandbox.folders(), std::move(options), bot).Play();
  } catch (const TableBot::HandedOver& handOver) {
    return handOver.program;
  }
  return {};
}

}  // namespace krav
