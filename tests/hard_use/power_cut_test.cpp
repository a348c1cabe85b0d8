// A power cut may stop a save at any point: before or after any of its renames, with its temporary
// files or its folder of changes left behind and their contents torn if they were not yet flushed.
// Whatever it leaves, the next start finds a moment that the visit really passed through, damages
// nothing, and pays the visit once.
#include <gtest/gtest.h>

#include "common/saves/game_result.h"
#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "hard_use/mid_trip.h"
#include "support/file_calls.h"
#include "support/hub_trip.h"
#include "support/poker_bot.h"

namespace krav {
namespace {

namespace fs = std::filesystem;

// The data directory at one point of a save, and the bankroll that the player held then.
struct Stop {
  std::unique_ptr<Sandbox> files = std::make_unique<Sandbox>();
  std::int32_t bankroll = 0;
  std::string where;
};

// What a kill at this point would keep: the bankroll that the work file carries, else the saved
// one, which then holds the visit already.
std::int32_t KeptBankroll(const Sandbox& sandbox) {
  const std::optional<GameResult> result = ReadGameResult(sandbox.files());
  if (result && result->bankroll) return BankrollOf(*result->bankroll);
  return ReadSavedBankroll(sandbox.files()).value();
}

Stop StopHere(const Sandbox& running, std::string where) {
  Stop stop{.where = std::move(where)};
  fs::copy(running.folders().data, stop.files->folders().data, fs::copy_options::recursive);
  stop.bankroll = KeptBankroll(running);
  return stop;
}

// Files that were not yet flushed when the power went lose their ends.
bool TearUnflushed(const Sandbox& sandbox) {
  bool torn = false;
  for (const auto& entry : fs::recursive_directory_iterator(sandbox.folders().data)) {
    const fs::path& file = entry.path();
    const bool unflushed =
        file.extension() == ".tmp" || file.parent_path().filename() == ".pending";
    if (!unflushed || !entry.is_regular_file()) continue;
    fs::resize_file(file, entry.file_size() / 2);
    torn = true;
  }
  return torn;
}

// Two hands of hold'em, a cash-in, the casino's summary and a close, stopped at every rename.
std::vector<Stop> StopsOfAVisit() {
  const Sandbox sandbox;
  SaveTrip(sandbox);
  std::vector<Stop> stops;
  stops.push_back(StopHere(sandbox, "before the visit"));
  {
    const WatchedRenames watch([&](std::string_view from, std::string_view to, bool done) {
      const std::string step =
          fs::path(from).filename().string() + " to " + fs::path(to).filename().string();
      stops.push_back(StopHere(sandbox, (done ? "after " : "before ") + step));
      Stop torn = StopHere(sandbox, "torn before " + step);
      if (!done && TearUnflushed(*torn.files)) stops.push_back(std::move(torn));
    });
    Playthrough game(sandbox, {.start = "holdem", .bankroll = kSavedBankroll, .stake = 10});
    PokerBot bot(game, PokerBot::Style::Calls);
    for (int hand = 0; hand < 2; ++hand) bot.PlayHand();
    bot.Choose("Cash in");
    HubTrip(game).DismissSummary();
    game.Close();
  }
  stops.push_back(StopHere(sandbox, "after the close"));
  return stops;
}

TEST(PowerCut, AtAnyPointOfASaveTheNextStartFindsAMomentThatWasAndPaysItOnce) {
  const std::vector<Stop> stops = StopsOfAVisit();
  EXPECT_GT(stops.size(), 20U);
  EXPECT_NE(stops.back().bankroll, kSavedBankroll) << "the visit won or lost nothing";
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.where);
    const Sandbox& sandbox = *stop.files;
    {
      const auto next = Resume(sandbox);
      EXPECT_EQ(next->complaints(), "");
      EXPECT_EQ(next->program(), "casino");
      if (next->saw("Cash out : ")) HubTrip(*next).DismissSummary();
    }
    const std::int32_t bankroll = ReadSavedBankroll(sandbox.files()).value();
    EXPECT_EQ(bankroll, stop.bankroll);
    EXPECT_EQ(ReadLifetimeTotals(sandbox.files())[GameCode::Holdem].wonLost,
              bankroll - kSavedBankroll);
    for (const auto& [name, contents] : AllFiles(sandbox)) {
      EXPECT_TRUE(name.starts_with("player") || name.ends_with(".dat") || name.starts_with("krav."))
          << name << " is left over";
    }
  }
}

}  // namespace
}  // namespace krav
