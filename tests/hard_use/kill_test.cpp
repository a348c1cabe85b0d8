// The process is killed while money changes hands.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "attractions/slot/layout.h"
#include "attractions/video/layout.h"
#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "hard_use/mid_trip.h"
#include "hard_use/monkey.h"
#include "support/events.h"
#include "support/hub_trip.h"
#include "support/poker_bot.h"
#include "support/selector.h"
#include "support/tournament_files.h"

namespace krav {
namespace {

using enum PokerBot::Style;
using Step = std::function<void(const Sandbox&)>;
using Stopwatch = std::chrono::steady_clock;

constexpr int kKills = 40;

// Starts a game in a process of its own and kills that at a random moment of `play`, many times.
void KillAgainAndAgain(const Step& prepare,
                       const std::function<std::unique_ptr<Playthrough>(const Sandbox&)>& start,
                       const std::function<void(Playthrough&)>& play, const Step& inspect) {
  Chance chance;
  std::optional<Stopwatch::duration> length;  // the first round is left to finish, and timed
  for (int round = 0; round <= kKills * Hardness(); ++round) {
    const Sandbox sandbox;
    SaveTrip(sandbox);
    prepare(sandbox);
    const pid_t child = fork();
    if (child == 0) {
      // A game that goes wrong must not go on to run the other tests.
      try {
        const auto game = start(sandbox);
        raise(SIGSTOP);
        play(*game);
      } catch (...) {
        _exit(1);
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the game did not get going";
    const auto begun = Stopwatch::now();
    kill(child, SIGCONT);
    if (length) {
      std::this_thread::sleep_for(*length * chance.Random());
      kill(child, SIGKILL);
    }
    waitpid(child, &status, 0);
    ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGKILL);
    length = length.value_or(Stopwatch::now() - begun);
    inspect(sandbox);
  }
}

GameTotal ChampionshipTotal(Playthrough& game) {
  return ReadLifetimeTotals(game.services().files)[GameCode::Championship];
}

TEST(Killed, APlacesPrizeIsPaidExactlyOnce) {
  const auto prepare = [](const Sandbox& sandbox) {
    WriteTournamentState(sandbox.files(),
                         With(EventAt(Stage::ThirdDay, 8, 300, 11), {kHumanSeat}, 0));
  };
  const auto collect = [](Playthrough& game) { game.ClickText("Quit"); };
  KillAgainAndAgain(prepare, Resume, collect, [&](const Sandbox& sandbox) {
    const auto game = Resume(sandbox);
    if (game->program() == "status") collect(*game);
    EXPECT_EQ(game->complaints(), "");
    EXPECT_EQ(game->state().bankroll, kSavedBankroll - 10'000 + 17'400);
    EXPECT_LE(ChampionshipTotal(*game).timeOrEntries, 1);
  });
}

TEST(Killed, TheTitleIsPaidExactlyOnce) {
  const auto prepare = [](const Sandbox& sandbox) {
    WriteTournamentState(sandbox.files(), LastHand());
    RigDeckFor(sandbox, kHumanSeat);
  };
  const auto start = [](const Sandbox& sandbox) {
    auto game = Resume(sandbox);
    PokerBot(*game, Calls).PlayUntil([&] { return game->saw(" Wins "); });
    return game;
  };
  const auto celebrate = [](Playthrough& game) {
    PokerBot(game, Calls).PlayUntil([&] { return game.program() == "champ"; });
    game.Close();
  };
  KillAgainAndAgain(prepare, start, celebrate, [&](const Sandbox& sandbox) {
    const auto game = Resume(sandbox);
    if (game->program() == "status") celebrate(*game);
    EXPECT_EQ(game->complaints(), "");
    EXPECT_EQ(game->state().bankroll, kSavedBankroll + 990'000);
    EXPECT_EQ(ChampionshipTotal(*game).wonLost, 990'000);
    EXPECT_TRUE(ReadLifetimeFlags(sandbox.files()).championFlag);
    EXPECT_FALSE(sandbox.has("player1.wce"));
  });
}

TEST(Killed, TheSatellitesSeatIsPaidExactlyOnce) {
  const auto prepare = [](const Sandbox& sandbox) {
    qualifr::WriteSatelliteState(sandbox.files(), LastSatelliteHand());
  };
  const auto start = [](const Sandbox& sandbox) {
    auto game = Resume(sandbox);
    PokerBot(*game, Calls).PlayUntil([&] {
      return qualifr::ReadSatelliteState(sandbox.files()).value().humanIsAlone();
    });
    return game;
  };
  const auto collect = [](Playthrough& game) { PokerBot(game, Calls).PlayToTheEnd(); };
  KillAgainAndAgain(prepare, start, collect, [](const Sandbox& sandbox) {
    const auto game = Resume(sandbox);
    EXPECT_EQ(game->complaints(), "");
    EXPECT_EQ(game->state().bankroll, kSavedBankroll + 8'875);
    EXPECT_LE(ReadLifetimeTotals(sandbox.files())[GameCode::Satellite].timeOrEntries, 1);
    EXPECT_FALSE(sandbox.has("player1.sat"));
  });
}

// However the visit was cut short, the next start has the money that the statistics say, from the
// bankroll `before` the visit, and the trip clock has grown by the hours that they say.
void ExpectMoneyAndStatisticsAgree(const Sandbox& sandbox, GameCode game,
                                   Money before = kSavedBankroll) {
  const auto next = Resume(sandbox);
  EXPECT_EQ(next->complaints(), "");
  if (next->saw("Cash out")) HubTrip(*next).DismissSummary();
  EXPECT_FALSE(sandbox.has("tempfile"));
  const GameTotal total = ReadLifetimeTotals(sandbox.files())[game];
  EXPECT_EQ(next->state().bankroll, before + total.wonLost);
  EXPECT_EQ(ReadSavedBankroll(sandbox.files()), before + total.wonLost);
  EXPECT_DOUBLE_EQ(ReadTripHours(sandbox.files()), 2.5 + total.timeOrEntries);
}

// From the buy-in, through the hands, the cash-in and the casino's summary, to the hotel.
TEST(Killed, AtATableNeverMakesMoneyOrLosesItsStatistics) {
  for (const auto& table : {std::pair{"holdem", GameCode::Holdem},
                            {"stud", GameCode::Stud},
                            {"omaha", GameCode::Omaha}}) {
    const std::string program = table.first;
    const GameCode game = table.second;
    SCOPED_TRACE(program);
    const auto start = [&](const Sandbox& sandbox) {
      auto table = std::make_unique<Playthrough>(
          sandbox, RunOptions{.start = program, .bankroll = kSavedBankroll, .stake = 10});
      PokerBot(*table, Calls).PlayHand();
      return table;
    };
    const auto play = [](Playthrough& table) {
      PokerBot bot(table, Calls);
      for (int hand = 0; hand < 3; ++hand) bot.PlayHand();
      bot.Choose("Cash in");
      HubTrip(table).DismissSummary();
    };
    KillAgainAndAgain(
        [](const Sandbox&) {}, start, play,
        [&](const Sandbox& sandbox) { ExpectMoneyAndStatisticsAgree(sandbox, game); });
  }
}

// A machine's buttons, as the player pushes them.
struct Machine {
  std::string program;
  GameCode game;
  Money coin;
  std::vector<Point> playOnce;
  Point cashOut;
};

// From the buy-in, through the plays, the cash-out and the casino's summary, to the hotel. The
// plays are spread over more than a minute, so that the visit counts in the statistics.
TEST(Killed, AtAMachineNeverMakesMoneyOrLosesItsStatistics) {
  const Machine kMachines[] = {
      {"video",
       GameCode::VideoPoker,
       5,
       {video::kBetMaxButton.face().centre(), video::kDealDrawButton.face().centre()},
       video::kCashOutButton.face().centre()},
      {"slot",
       GameCode::Slots,
       25,
       {slot::kPlayThreeButton.zone.centre()},
       slot::kCashButton.zone.centre()},
  };
  for (const Machine& machine : kMachines) {
    SCOPED_TRACE(machine.program);
    const auto start = [&](const Sandbox& sandbox) {
      auto game = std::make_unique<Playthrough>(
          sandbox,
          RunOptions{.start = machine.program, .bankroll = kSavedBankroll, .stake = machine.coin});
      selector::Press(*game, {selector::kOk});
      return game;
    };
    const auto play = [&](Playthrough& game) {
      for (int round = 0; round < 4; ++round) {
        for (const Point button : machine.playOnce) game.Click(button);
        game.Command("ticks 360");
      }
      game.Click(machine.cashOut);
      HubTrip(game).DismissSummary();
    };
    KillAgainAndAgain(
        [](const Sandbox&) {}, start, play,
        [&](const Sandbox& sandbox) { ExpectMoneyAndStatisticsAgree(sandbox, machine.game); });
  }
}

// A run that stopped at a game left its result, and the saved bankroll that already holds its
// cash-out. However often the next runs stop while the casino settles the visit, shows it and the
// player walks on, the visit is counted once and its money is never paid again.
TEST(Killed, InTheHotelASettledVisitIsCountedOnce) {
  const GameResult kVisits[] = {
      {{14, 0, 0}, 1'000, 1'650, GameCode::Holdem, 1},
      {{14, 0, 0}, 500, 125, GameCode::Slots, 1},
  };
  for (const GameResult& visit : kVisits) {
    const Money bankrollBefore = kSavedBankroll - visit.won();
    SCOPED_TRACE(static_cast<int>(visit.gameCode));
    const auto prepare = [&](const Sandbox& sandbox) { WriteGameResult(sandbox.files(), visit); };
    const auto start = [](const Sandbox& sandbox) {
      return std::make_unique<Playthrough>(sandbox, RunOptions{});
    };
    const auto play = [](Playthrough& game) {
      PlayAs(game, "Ada");
      HubTrip hotel(game);
      hotel.DismissSummary();
      hotel.WalkOff(Side::Left);
      hotel.WalkOff(Side::Left);
    };
    KillAgainAndAgain(prepare, start, play, [&](const Sandbox& sandbox) {
      ExpectMoneyAndStatisticsAgree(sandbox, visit.gameCode, bankrollBefore);
      EXPECT_EQ(ReadLifetimeTotals(sandbox.files())[visit.gameCode].wonLost, visit.won());
    });
  }
}

TEST(Killed, DeletingAPlayerNeverPartsAnotherFromTheirFiles) {
  const auto prepare = [](const Sandbox& sandbox) {
    const std::string ada = sandbox.Read("players.dat");
    sandbox.Write("players.dat", "Bea" + ada.substr(3) + ada);
    sandbox.Write("player2.gam", sandbox.Read("player1.gam"));
    sandbox.Write("player2.br", BankrollBytes(777));
  };
  const auto start = [](const Sandbox& sandbox) {
    auto game = std::make_unique<Playthrough>(sandbox, RunOptions{});
    game->ClickText("Delete Player");
    game->ClickText("Bea");
    return game;
  };
  const auto confirm = [](Playthrough& game) { game.ClickText("Yes"); };
  KillAgainAndAgain(prepare, start, confirm, [](const Sandbox& sandbox) {
    const auto game = Resume(sandbox);
    EXPECT_EQ(game->complaints(), "");
    EXPECT_EQ(game->state().bankroll, 777);
  });
}

}  // namespace
}  // namespace krav
