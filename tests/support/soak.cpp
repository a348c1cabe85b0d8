/*
 * Plays hands through a bot and checks where the chips went. As each betting round closes, the
 * auditor adds the bets to its record of the hand and works out what rake is due. When the hand
 * ends, it divides the pot into layers, finds who wins each and compares the stacks with its own
 * sums. Failures are gathered as text, so play goes on after one. The record grows round by round
 * and is cleared with the hand, so the calls must come in the order of play.
 */
#include "support/soak.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "support/plain_evaluator.h"
#include "support/table_bot.h"

namespace krav {
namespace {

Money Sum(const PerSeat<Money>& amounts) {
  return std::accumulate(amounts.begin(), amounts.end(), Money{0});
}

}  // namespace

// $2 at the low stakes; $25 at $30 and $50, $35 at $100 and $200. Never more than the pot holds.
Money RakeDue(const HouseRake& rake, Money stakeUnit, int handsPlayed, Money pot) {
  constexpr Money kLowStakes = 30;
  constexpr int kHandsOfADealer = 20;
  Money due = 0;
  if (stakeUnit < kLowStakes) {
    // Doubling both sides avoids halving an odd stake. At a unit of 5, a pot of 7 gives 14 against
    // 15 and goes unraked, while a pot of 8 pays.
    const bool onlyBlinds = 2 * pot <= 3 * stakeUnit;
    due = rake.sparesTheBlinds && onlyBlinds ? 0 : 2;
  } else if (handsPlayed > 0 && handsPlayed % kHandsOfADealer == 0) {
    // Due after 20 hands, 40 and so on. Without the test for more than 0, the very first hand
    // would pay as well.
    due = stakeUnit < 100 ? 25 : 35;
  }
  return std::min(due, pot);
}

HouseRules HoldemHouse(Money stakeUnit) { return {.rake = HouseRake{}, .tipAbove = 5 * stakeUnit}; }

HouseRules OmahaHouse(Money stakeUnit) {
  HouseRules rules = HoldemHouse(stakeUnit);
  rules.exactlyTwoOwnCards = true;
  return rules;
}

// The rake comes out of the antes, and the toke is the same at every stake.
HouseRules StudHouse() {
  return {.oddChips = OddChips::LeaveTheTable,
          .rake = HouseRake{.round = Street::Posting, .sparesTheBlinds = false},
          .tipAbove = 30};
}

HouseRules TournamentHouse(Money smallestChip) {
  return {.smallestChip = smallestChip, .smallSplitsGoWhole = true, .noLimit = true};
}

void HandAudit::Expect(bool holds, const std::string& fault) {
  if (!holds) faults.push_back("hand " + std::to_string(hands + 1) + ": " + fault);
}

// An all-in that raises by less than a full bet, and whether anybody put chips in after it.
void HandAudit::Acted(const Table& table, Seat seat, Money putIn) {
  if (putIn == 0) return;
  // Tested before the flag can be set below, so that a short all-in is not taken for its own
  // answer.
  if (hand_.shortAllIn) hand_.shortAllInAnswered = true;
  Money highest = 0;
  for (const Seat other : table.seats()) {
    if (other != seat) highest = std::max(highest, table[other].roundBet);
  }
  const bool doubled = !rules_.noLimit && table.street >= Street::Turn;
  // With a unit of 10 at a limit table, an all-in of 12 over the highest bet is a full raise on
  // the flop but a short one on the turn, where 20 is needed.
  const Money fullRaise = doubled ? 2 * table.stakeUnit : table.stakeUnit;
  const Money raise = table[seat].roundBet - highest;
  if (table[seat].stack == 0 && raise > 0 && raise < fullRaise) hand_.shortAllIn = true;
}

// Must be called when the bets are already in the pot but still stand in each seat's roundBet: the
// chip count reads the one and the totals the other.
void HandAudit::RoundEnded(const Table& table) {
  Money highest = 0;
  for (const Seat seat : table.seats()) {
    Expect(table[seat].stack >= 0 && table[seat].roundBet >= 0, "a negative stack or bet");
    highest = std::max(highest, table[seat].roundBet);
  }
  for (const Seat seat : table.seats()) {
    Expect(!table[seat].canAct() || table[seat].roundBet == highest,
           "the round closed with seat " + std::to_string(seat) + " short");
  }
  Expect(table.pot >= 0, "a negative pot");

  for (const Seat seat : table.seats()) {
    // The first close comes after betting, so the bets are added back: a stack of 90 with 10 bet
    // began at 100.
    if (hand_.rounds == 0) hand_.startStacks[seat] = table[seat].stack + table[seat].roundBet;
    hand_.putIn[seat] += table[seat].roundBet;
    hand_.live[seat] = !table[seat].out;
  }
  CheckRake(table);
  ++hand_.rounds;
  hand_.shortAllIn = false;
}

// What has left the table by now is what the house was due.
void HandAudit::CheckRake(const Table& table) {
  if (rules_.rake && table.street == rules_.rake->round && !hand_.raked) {
    hand_.raked = true;
    hand_.putInWhenRaked = hand_.putIn;
    hand_.rake = RakeDue(*rules_.rake, table.stakeUnit, table.handsPlayed, Sum(hand_.putIn));
  }
  Money chips = table.pot;
  for (const Seat seat : table.seats()) chips += table[seat].stack;
  const Money gone = Sum(hand_.startStacks) - chips;
  Expect(gone == hand_.rake, std::to_string(gone) + " has left the table when the rake is " +
                                 std::to_string(hand_.rake));
}

void HandAudit::HandEnded(const Table& table, const PerSeat<Cards>& seatCards) {
  CheckCards(table, seatCards);
  Expect(table.pot == 0, "chips left in the pot");

  PerSeat<Money> due{};
  for (const Seat seat : table.seats()) due[seat] = hand_.startStacks[seat] - hand_.putIn[seat];
  const std::vector<Layer> layers = Layers(table);
  for (std::size_t place = 0; place < layers.size(); ++place) {
    const Layer& layer = layers[place];
    const std::vector<Seat> winners = Winners(layer, table, seatCards);
    Share(layer.amount, winners, table, due);
    if (winners.size() > 1) ++splitPots;
    // A side layer with one seat in it is only money that nobody matched, so it does not count.
    if (place > 0 && layer.eligible.size() > 1) ++sidePots;
    const bool wonAlone = place == 0 && winners.size() == 1;
    if (wonAlone && rules_.tipAbove && layer.amount > *rules_.tipAbove) --due[winners.front()];
  }

  for (const Seat seat : table.seats()) {
    Expect(table[seat].stack == due[seat], "seat " + std::to_string(seat) + " has " +
                                               std::to_string(table[seat].stack) + " but is due " +
                                               std::to_string(due[seat]));
  }
  if (hand_.shortAllInAnswered) ++shortAllInsAnswered;
  // Emptying the record sets its rounds to 0, by which the next close knows to take new starting
  // stacks.
  hand_ = {};
  ++hands;
}

void HandAudit::CheckCards(const Table& table, const PerSeat<Cards>& seatCards) {
  Cards dealt = table.board;
  for (const Cards& cards : seatCards) dealt = Joined(dealt, cards);
  std::set<int> seen;
  for (const Card card : dealt) Expect(seen.insert(card.number()).second, card.code() + " twice");
}

// From the main pot up. A seat can win from each other seat as much as it put in itself, less its
// part of the rake, which came off the top of what was in the pot when it was taken. The money of
// any who folded above every seat left goes to the main pot.
std::vector<HandAudit::Layer> HandAudit::Layers(const Table& table) const {
  // The seat's own money counts as well: with 100, 50 and 20 in, a seat that put in 50 can take 50
  // + 50 + 20 = 120.
  const auto matched = [](const PerSeat<Money>& putIn, Money own) {
    Money sum = 0;
    for (const Money other : putIn) sum += std::min(other, own);
    return sum;
  };
  const PerSeat<Money>& raked = hand_.putInWhenRaked;
  PerSeat<Money> caps{};
  std::set<Money> levels;
  for (const Seat seat : table.seats()) {
    if (!hand_.live[seat]) continue;
    const Money aboveTheRake = Sum(raked) - matched(raked, raked[seat]);
    // The chips this seat cannot reach bear the rake first. With 5 and 4 in and a rake of 2, the
    // seat with 4 leaves 1 out of reach and bears 1, for a cap of 8 - 1 = 7. The other bears 2 and
    // gets 9 - 2 = 7, so they share one layer.
    const Money rakePart = std::clamp(hand_.rake - aboveTheRake, Money{0}, hand_.rake);
    caps[seat] = matched(hand_.putIn, hand_.putIn[seat]) - rakePart;
    levels.insert(caps[seat]);
  }

  std::vector<Layer> layers;
  Money below = 0;
  for (const Money level : levels) {
    Layer layer{.amount = level - below};
    for (const Seat seat : table.seats()) {
      if (hand_.live[seat] && caps[seat] >= level) layer.eligible.push_back(seat);
    }
    below = level;
    if (layer.amount > 0) layers.push_back(layer);
  }
  // By now below is the highest cap. With no rake, if the two seats left put in 20 each and one
  // that folded put in 30, 70 - 60 leaves 10 for the main pot.
  if (!layers.empty()) layers.front().amount += Sum(hand_.putIn) - hand_.rake - below;
  return layers;
}

std::vector<Seat> HandAudit::Winners(const Layer& layer, const Table& table,
                                     const PerSeat<Cards>& seatCards) const {
  if (layer.eligible.size() == 1) return layer.eligible;
  PerSeat<PlainStrength> strengths{};
  for (const Seat seat : layer.eligible) {
    strengths[seat] = BestPlainStrength(seatCards[seat], table.board, rules_.exactlyTwoOwnCards);
  }
  std::vector<Seat> winners = layer.eligible;
  // Seats outside the layer keep a default strength, which must not rank above a real hand. Equal
  // best hands all stay, and so split.
  std::erase_if(winners, [&](Seat seat) { return strengths[seat] < std::ranges::max(strengths); });
  return winners;
}

// A chip at a time, round the winners clockwise from the button.
void HandAudit::Share(Money amount, const std::vector<Seat>& winners, const Table& table,
                      PerSeat<Money>& stacks) const {
  const auto winnerCount = static_cast<Money>(winners.size());
  if (rules_.oddChips == OddChips::LeaveTheTable) amount -= amount % winnerCount;
  const bool whole = rules_.smallSplitsGoWhole && amount < winnerCount * rules_.smallestChip;
  // Ends only if there is a winner, and there is one because each level in Layers is the cap of
  // some seat. A pot of 7 in chips of 1 gives 4 to the first of two winners and 3 to the second.
  for (Seat seat = table.after(table.buttonSeat); amount > 0; seat = table.after(seat)) {
    if (std::ranges::count(winners, seat) == 0) continue;
    const Money chip = whole ? amount : std::min(amount, rules_.smallestChip);
    stacks[seat] += chip;
    amount -= chip;
  }
}

std::string Soak(const Sandbox& sandbox, RunOptions options, const WatchedProgram& program,
                 int hands, HandObserver& observer) {
  // The seed is read here because options is moved from below.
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
