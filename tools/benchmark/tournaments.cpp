// Whole championships and satellites through the real programs, drawing and saving included, on the
// virtual clock.
#include "benchmark/benchmark.h"
#include "support/poker_bot.h"
#include "support/tournament_files.h"

namespace krav::benchmark {
namespace {

constexpr int kEvents = 100;
// Enough to see what the disk costs.
constexpr int kEventsOnTheDisk = 20;
constexpr Money kHeadStart = 400'000;

using Style = PokerBot::Style;

struct Tally {
  int ended = 0;
  int finalTables = 0;
  int won = 0;
  long hands = 0;
};

// A tournament that stalls is thrown by the bot.
void Play(TournamentFiles& saved, const RunOptions& options, Style style, Tally& tally) {
  Playthrough game(saved.sandbox(), options);
  PokerBot bot(game, style);
  bot.PlayToTheEnd();
  if (!saved.sandbox().has("player1.wce") && !saved.sandbox().has("player1.sat")) ++tally.ended;
  if (bot.timesSeen("Champion of Poker") + bot.timesSeen("Won      : $8,875") > 0) ++tally.won;
  tally.finalTables += bot.timesSeen("All remaining players");
  tally.hands += bot.timesSeen("|Deal|");
}

// Plays one event in a sandbox in the folder.
using PlayOne =
    std::function<void(std::uint64_t seed, Style, Tally&, const std::filesystem::path& folder)>;

Tally PlayAll(const PlayOne& playOne, int events, const std::filesystem::path& folder) {
  constexpr Style kStyles[] = {Style::Picky, Style::Shoves, Style::Picky, Style::Calls,
                               Style::Folds};
  Tally tally;
  for (int seed = 0; seed < events; ++seed) {
    playOne(seed, kStyles[seed % std::size(kStyles)], tally, folder);
  }
  return tally;
}

void Measure(const PlayOne& playOne) {
  Tally tally;
  // The bot and the game take turns on two threads, and every turn passes through the kernel.
  const double seconds = SecondsTakenWithKernelShare(
      [&] { tally = PlayAll(playOne, kEvents, InMemory()); }, "under 30");
  Report("played to their end", tally.ended, "of 100", "all");
  if (tally.finalTables > 0) Report("final tables reached", tally.finalTables, "of 100", "some");
  Report("won", tally.won, "of 100", "some");
  ReportBesideTheDisk(static_cast<double>(tally.hands) / seconds, "at least 300",
                      [&](const std::filesystem::path& folder) {
                        return PlayAll(playOne, kEventsOnTheDisk, folder).hands;
                      });
}

// Every other player has a head start, so that the late stages are reached too.
const Benchmark kChampionships("championships", [] {
  Measure([](std::uint64_t seed, Style style, Tally& tally, const std::filesystem::path& folder) {
    TournamentFiles saved(folder);
    Chance chance(seed);
    TournamentState event = CreateTournamentState(6, chance);
    if (seed % 2 == 0) event.stacks[kHumanSeat] = kHeadStart;
    saved.SetEvent(event);
    Play(saved, {.start = "status", .machine = {.seed = seed}}, style, tally);
  });
});

const Benchmark kSatellites("satellites", [] {
  Measure([](std::uint64_t seed, Style style, Tally& tally, const std::filesystem::path& folder) {
    TournamentFiles saved(folder);
    Play(saved, {.start = "qualifr", .machine = {.seed = seed}}, style, tally);
  });
});

}  // namespace
}  // namespace krav::benchmark
