// What a click at a table waits on: a flush to disc and a rename for each move of the player's
// chips, and none for a click that moves none.
#include <gtest/gtest.h>

#include <algorithm>

#include "attractions/slot/layout.h"
#include "attractions/video/layout.h"
#include "common/tournament/re_entry.h"
#include "hard_use/mid_trip.h"
#include "support/events.h"
#include "support/file_calls.h"
#include "support/poker_bot.h"
#include "support/selector.h"
#include "support/tournament_files.h"

namespace krav {
namespace {

constexpr int kHands = 12;

bool OffersToDeal(const Playthrough& game) {
  return std::ranges::any_of(game.happenings(),
                             [](const Happening& happening) { return happening.name == "Deal"; });
}

// The player's stack, under the table, has been shown empty since the last answer.
bool LeftAllIn(const Playthrough& game) {
  return std::ranges::any_of(game.happenings(), [](const Happening& happening) {
    return happening.name == "     $O     ";
  });
}

struct Play {
  int hands = 0;
  int answersThatSaved = 0;
  int flushes = 0;
};

// Plays some hands from the first menu between them on, calling every bet, and looks at the files
// after each answer. The visit or the event may end first: its end is saved to stay, at a cost of
// its own.
Play PlayAndWatchTheFiles(const Sandbox& sandbox, const RunOptions& options) {
  Playthrough game(sandbox, options);
  PokerBot bot(game, PokerBot::Style::Calls);
  bot.PlayUntil([&] { return OffersToDeal(game); });
  Play play;
  auto files = AllFiles(sandbox);
  FileCallCount before = FileCallsSoFar();
  bot.PlayUntil([&] {
    if (game.program() != options.start) return true;
    const FileCallCount waited = FileCallsSoFar() - before;
    auto now = AllFiles(sandbox);
    if (now == files) {
      EXPECT_EQ(waited.flushes, 0) << "after an answer that saved nothing";
      EXPECT_EQ(waited.renames, 0) << "after an answer that saved nothing";
    } else {
      // A save flushes its own file, and never the folder. A click saves what it does, and the
      // others' bets that follow may end the betting, which settles the hand: a second save. Once
      // the player is all in, every bet of the others changes how the hand would end, and is kept
      // in its turn.
      EXPECT_EQ(waited.flushes, waited.renames);
      EXPECT_EQ(waited.folderFlushes, 0);
      EXPECT_GE(waited.renames, 1);
      if (!LeftAllIn(game)) {
        EXPECT_LE(waited.renames, 2);
      }
      ++play.answersThatSaved;
    }
    play.flushes += waited.flushes;
    files = std::move(now);
    before = FileCallsSoFar();
    if (OffersToDeal(game)) ++play.hands;
    return play.hands == kHands;
  });
  EXPECT_EQ(game.complaints(), "");
  EXPECT_GT(play.hands, 0);
  return play;
}

TEST(Flushes, AClickAtATableWaitsOnOneFlushForEachMoveOfChipsAndOnNoneWithout) {
  {
    SCOPED_TRACE("hold'em");
    const Sandbox sandbox;
    SaveTrip(sandbox);
    const Play play =
        PlayAndWatchTheFiles(sandbox, {.start = "holdem", .bankroll = kSavedBankroll, .stake = 10});
    EXPECT_EQ(play.hands, kHands);
    // The blinds, a call or a check on each street, and the pot.
    EXPECT_GE(play.answersThatSaved, 2 * kHands);
    EXPECT_LE(play.flushes, 6 * kHands);
  }
  {
    SCOPED_TRACE("satellite");
    TournamentFiles saved;
    const Play play = PlayAndWatchTheFiles(saved.sandbox(), {.start = "qualifr"});
    EXPECT_GE(play.answersThatSaved, play.hands);
  }
  {
    // The second hand raises the blinds, which is saved with its deal.
    SCOPED_TRACE("satellite, as the blinds rise");
    TournamentFiles saved;
    TournamentState satellite = EventAt(Stage::FirstDay, 9, 30, 2, 2'000);
    satellite.handsAtLevel = 9;
    saved.SetSatellite(satellite);
    const Play play = PlayAndWatchTheFiles(saved.sandbox(), {.start = "qualifr"});
    EXPECT_GE(play.answersThatSaved, play.hands);
  }
  {
    SCOPED_TRACE("championship");
    TournamentFiles saved;
    Chance chance(1);
    saved.SetEvent(CreateTournamentState(6, chance));
    const Play play = PlayAndWatchTheFiles(saved.sandbox(), {.start = "grandtbl"});
    EXPECT_GE(play.answersThatSaved, play.hands);
  }
  {
    // Back at the menu, for a hand with a new dealer, a new level and two new players, all saved
    // with its deal.
    SCOPED_TRACE("championship, at a new level");
    TournamentFiles saved;
    saved.SetEvent(With(AtEndOfLevel(EventAt(Stage::FirstDay, 150, 60, 2)), {6, 9}, 0));
    const Play play = PlayAndWatchTheFiles(
        saved.sandbox(), {.start = "grandtbl", .location = static_cast<int>(kResumeAtMenu)});
    EXPECT_GE(play.answersThatSaved, play.hands);
  }
}

// A deal, a draw and a pull each wait on one flush at the most, a win and all.
TEST(Flushes, AClickAtAMachineWaitsOnOneFlushAtTheMost) {
  const struct {
    std::string program;
    Money coin;
    std::vector<Point> playOnce;
  } kMachines[] = {
      {"video", 5, {video::kBetMaxButton.face().centre(), video::kDealDrawButton.face().centre()}},
      {"slot", 25, {slot::kPlayThreeButton.zone.centre()}},
  };
  for (const auto& machine : kMachines) {
    SCOPED_TRACE(machine.program);
    const Sandbox sandbox;
    SaveTrip(sandbox);
    Playthrough game(sandbox,
                     {.start = machine.program, .bankroll = kSavedBankroll, .stake = machine.coin});
    selector::Press(game, {selector::kOk});
    int saved = 0;
    for (int play = 0; play < 20; ++play) {
      for (const Point at : machine.playOnce) {
        const auto files = AllFiles(sandbox);
        const FileCallCount before = FileCallsSoFar();
        game.Click(at);
        const FileCallCount waited = FileCallsSoFar() - before;
        const bool changed = AllFiles(sandbox) != files;
        EXPECT_EQ(waited.flushes, changed ? 1 : 0);
        EXPECT_EQ(waited.renames, changed ? 1 : 0);
        saved += changed ? 1 : 0;
      }
    }
    EXPECT_GE(saved, 20);
  }
}

// What a game keeps at one flush is on the disc to stay by the time the next program starts, and by
// the end of the run.
TEST(Flushes, AHandOverAndTheEndOfTheRunFlushTheFolder) {
  TournamentFiles saved;
  saved.SetEvent(EventAt(Stage::FirstDay, 150, 70, 3));
  Playthrough game(saved.sandbox(), {.start = "grandtbl"});
  PokerBot bot(game, PokerBot::Style::Folds);
  const auto folderFlushesOf = [&](std::string_view button) {
    const FileCallCount before = FileCallsSoFar();
    bot.Choose(button);
    return (FileCallsSoFar() - before).folderFlushes;
  };
  bot.PlayHand();
  EXPECT_EQ(folderFlushesOf("Status"), 1);
  EXPECT_EQ(game.program(), "status");
  bot.Choose("Play");
  bot.PlayHand();
  EXPECT_EQ(folderFlushesOf("Break"), 1);
  EXPECT_FALSE(game.running());
}

}  // namespace
}  // namespace krav
