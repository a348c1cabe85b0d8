/*
 * Creates the championship's state, and reads and writes it as a file of one value after another.
 * Reading checks each value against its range and throws on a pair of blind and ante that is no
 * level. Loading and saving also copy the dealer and the big blind into ChainState, while the
 * plain read and write functions leave it alone.
 */
#include "common/tournament/tournament_state.h"

#include <algorithm>

#include "common/saves/line_file.h"
#include "common/saves/player_files.h"
#include "common/table/dealers.h"

namespace krav {
namespace {

// 216 entrants at nine seats make 24 tables.
constexpr int kTables = kEntrants / kMaxSeats;

void Publish(const TournamentState& event, ChainState& state) {
  state.dealerName = event.dealerName;
  state.stakeUnit = static_cast<int>(event.bigBlind);
}

}  // namespace

// A table number out of range is brought to the nearest of 1 to 24. All nine seats, the human's
// included, start with the buy-in.
TournamentState CreateTournamentState(int tableNumber, Chance& chance) {
  TournamentState event = {.tableNumber = std::clamp(tableNumber, 1, kTables),
                           .dealerName = std::string(chance.Pick(kDealers)),
                           .buttonSeat = chance.RandomInt(1, kMaxSeats + 1)};
  event.stacks.fill(kChampionshipBuyIn);
  return event;
}

Money NewcomersStack(const TournamentState& event, Money unit, Chance& chance) {
  const Money othersChips = std::max<Money>(kEventChips - event.stacks[kHumanSeat], 0);
  // Counted in units, so that the stack comes out as a multiple of one. With 10,000 at the human's
  // seat, 216 players and a unit of 25, the others' 2,150,000 chips are 86,000 units, or 400 for
  // each of 215 players. The limit passed on is then 800, and ten units are added. The lower bound
  // of 1 avoids dividing by zero when the human is the last player.
  const Money average = othersChips / unit / std::max(event.playersLeft - 1, 1);
  return unit * (chance.Below(static_cast<int>(2 * average)) + kNewcomersLeastChips);
}

TournamentState ReadTournamentState(const Files& files) {
  LineReader lines(files, files.PlayerFilePath(kTournamentStateFile));
  // The initialisers run from top to bottom, each taking the next value from the file. Their order
  // has to match WriteTournamentState, and a new field needs its place in both.
  TournamentState event = {
      .stage = static_cast<Stage>(lines.Whole(1, static_cast<int>(Stage::FinalDay))),
      .raisesAll = lines.Whole(0, kLargestCount),
      .raisesHuman = lines.Whole(0, kLargestCount),
      .playersLeft = lines.Whole(1, kEntrants),
      .tableNumber = lines.Whole(1, kTables),
      .handsPlayed = lines.Whole(0, kLargestCount),
      .handsAtLevel = lines.Whole(0, kLargestCount),
      .dealerName = KnownDealer(lines.Text()),
      .buttonSeat = lines.Whole(1, kMaxSeats + 1),
      .deadSmallBlind = lines.Flag(),
      .lastSmallBlindSeat = lines.Whole(kNoSeat, kMaxSeats),
      .lastBigBlindSeat = lines.Whole(kNoSeat, kMaxSeats),
      .bigBlind = lines.Whole(kLevels.front().bigBlind, kLevels.back().bigBlind),
      .ante = lines.Whole(kLevels.front().ante, kLevels.back().ante),
  };
  // Each value may be in range and the pair still wrong, such as a blind of 50 with an ante of 25.
  // The message speaks of the blind before it, so the check stands here, with the ante as the last
  // value read.
  if (std::ranges::count(kLevels, event.level()) == 0) {
    throw lines.Damaged("and the blind before it make no level");
  }
  for (Money& stack : event.stacks) stack = lines.Whole(Money{0}, kLargestStack);
  lines.ExpectEnd();
  return event;
}

TournamentState LoadTournamentState(Services& services) {
  TournamentState event = ReadTournamentState(services.files);
  // A damaged file throws before this, so ChainState keeps its old values.
  Publish(event, services.state);
  return event;
}

void SaveTournamentState(Services& services, const TournamentState& event) {
  // The file goes first, so ChainState is not brought up to date if writing throws.
  WriteTournamentState(services.files, event);
  Publish(event, services.state);
}

// The order of these calls is the file's format, with the nine stacks at the end in seat order.
void WriteTournamentState(Files& files, const TournamentState& event) {
  LineWriter lines;
  lines.Whole(static_cast<int>(event.stage)).Whole(event.raisesAll).Whole(event.raisesHuman);
  lines.Whole(event.playersLeft).Whole(event.tableNumber);
  lines.Whole(event.handsPlayed).Whole(event.handsAtLevel).Text(event.dealerName);
  lines.Whole(event.buttonSeat).Flag(event.deadSmallBlind);
  lines.Whole(event.lastSmallBlindSeat).Whole(event.lastBigBlindSeat);
  lines.Whole(event.bigBlind).Whole(event.ante);
  for (const Money stack : event.stacks) lines.Whole(stack);
  lines.Keep(files, files.PlayerFilePath(kTournamentStateFile));
}

}  // namespace krav
