// The process is killed while money changes hands.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "common/saves/lifetime.h"
#include "hard_use/mid_trip.h"
#include "hard_use/monkey.h"

namespace krav {
namespace {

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
      const auto game = start(sandbox);
      raise(SIGSTOP);
      play(*game);
      _exit(0);
    }
    waitpid(child, nullptr, WUNTRACED);
    const auto begun = Stopwatch::now();
    kill(child, SIGCONT);
    if (length) {
      std::this_thread::sleep_for(*length * chance.Random());
      kill(child, SIGKILL);
    }
    int status = 0;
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
    WriteTournamentState(sandbox.files(), With(EventAt(Stage::ThirdDay, 8, 300, 11), {kHumanSeat}, 0));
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

TEST(Killed, TheTitleIsSettledWhollyOrNotAtAll) {
  const auto prepare = [](const Sandbox& sandbox) {
    sandbox.Write("tempfile", NumberLines({52, 39}));
  };
  const auto start = [](const Sandbox& sandbox) {
    return std::make_unique<Playthrough>(sandbox, RunOptions{.start = "champ"});
  };
  KillAgainAndAgain(prepare, start, &Playthrough::Close, [](const Sandbox& sandbox) {
    const auto game = Resume(sandbox);
    EXPECT_EQ(game->complaints(), "");
    const bool champion = ReadLifetimeFlags(game->services().files).championFlag;
    EXPECT_EQ(game->state().bankroll, kSavedBankroll + (champion ? 990'000 : 0));
    EXPECT_EQ(ChampionshipTotal(*game).wonLost, champion ? 990'000 : 0);
  });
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
