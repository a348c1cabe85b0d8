// The window is closed at a table or a machine, and the player keeps what a cash-in would give. A
// kill at the same moment costs the same.
#include <gtest/gtest.h>

#include <numeric>

#include "attractions/slot/layout.h"
#include "attractions/video/layout.h"
#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "hard_use/mid_trip.h"
#include "support/events.h"
#include "support/hub_trip.h"
#include "support/poker_bot.h"
#include "support/selector.h"
#include "support/tournament_files.h"

namespace krav {
namespace {

using enum PokerBot::Style;

struct Place {
  std::string program;
  GameCode game;
  int stake;
};

// The work of one visit, up to the moment of the close. Returns what the player has won by then,
// before any hand or play in progress.
using Visit = std::function<Money(Playthrough&)>;

// Whatever was won by the last finished hand or play, as the game has kept it.
Money WonSoFar(Playthrough& game) { return ReadGameResult(game.services().files).value().won(); }

// Visits `place` and closes the window. Returns what the player has won before the close.
Money CloseDuring(const Sandbox& sandbox, const Place& place, const Visit& visit) {
  SaveTrip(sandbox);
  Playthrough game(sandbox,
                   {.start = place.program, .bankroll = kSavedBankroll, .stake = place.stake});
  const Money won = visit(game);
  if (game.running()) game.Close();
  return won;
}

// The visit is settled at once, and the next start finds the money that its statistics say.
Money NextStartsBankroll(const Sandbox& sandbox, GameCode game) {
  EXPECT_FALSE(sandbox.has("tempfile"));
  const GameTotal total = ReadLifetimeTotals(sandbox.files())[game];
  EXPECT_DOUBLE_EQ(ReadTripHours(sandbox.files()), 2.5 + total.timeOrEntries);
  const auto next = Resume(sandbox);
  EXPECT_EQ(next->complaints(), "");
  EXPECT_EQ(next->state().bankroll, kSavedBankroll + total.wonLost);
  EXPECT_FALSE(next->saw("Cash out")) << "the visit is shown again";
  return next->state().bankroll;
}

TEST(ClosedWindow, AtATableCostsOnlyWhatIsInTheHandInPlay) {
  const Place kTables[] = {{"holdem", GameCode::Holdem, 10},
                           {"stud", GameCode::Stud, 10},
                           {"omaha", GameCode::Omaha, 10}};
  for (const Place& table : kTables) {
    for (const bool midHand : {false, true}) {
      SCOPED_TRACE(table.program + (midHand ? " in a hand" : " between hands"));
      const Sandbox sandbox;
      const Money won = CloseDuring(sandbox, table, [&](Playthrough& game) {
        PokerBot bot(game, Calls);
        for (int hand = 0; hand < 3; ++hand) bot.PlayHand();
        const Money before = WonSoFar(game);
        if (midHand) {
          bot.Choose("Deal");
          bot.PlayUntil([&] { return game.saw("Fold"); });
        }
        return before;
      });
      const Money kept = NextStartsBankroll(sandbox, table.game) - kSavedBankroll;
      if (midHand) {
        EXPECT_LE(kept, won);
        EXPECT_GE(kept, won - 2 * table.stake);
      } else {
        EXPECT_EQ(kept, won);
      }
    }
  }
}

TEST(ClosedWindow, AtVideoPokerLosesOnlyTheBetOfAHandDealt) {
  using namespace video;
  constexpr Money kCoin = 5;
  const auto push = [](Playthrough& game, Button button) { game.Click(button.face().centre()); };
  for (const int coins : {0, 1, kFullBet}) {
    SCOPED_TRACE(coins);
    const Sandbox sandbox;
    const Money won =
        CloseDuring(sandbox, {"video", GameCode::VideoPoker, kCoin}, [&](Playthrough& game) {
          selector::Press(game, {selector::kOk});
          push(game, kBetMaxButton);
          push(game, kDealDrawButton);
          const Money before = WonSoFar(game);
          push(game, coins == kFullBet ? kBetMaxButton : kBetOneButton);
          EXPECT_EQ(game.saw("HOLD OR DRAW"), coins == kFullBet);
          return before;
        });
    const Money lost = coins == kFullBet ? kFullBet * kCoin : 0;
    EXPECT_EQ(NextStartsBankroll(sandbox, GameCode::VideoPoker), kSavedBankroll + won - lost);
  }
}

// Coins bet on a pull not yet made come home. A pull is decided as the handle goes down, so it
// counts as its reels will stop, however soon after it the window is closed.
TEST(ClosedWindow, AtTheSlotMachineAPullCountsAsItsReelsWillStop) {
  using namespace slot;
  constexpr Money kCoin = 25;
  // The bankroll of the next start, after `pulls` pulls of three coins and then a close: once the
  // last pull's reels have stopped, or as they begin to turn. Three coins more may lie bet.
  const auto closedAfter = [&](int pulls, bool whileSpinning, bool coinsBet = false) {
    const Sandbox sandbox;
    CloseDuring(sandbox, {"slot", GameCode::Slots, kCoin}, [&](Playthrough& game) {
      selector::Press(game, {selector::kOk});
      for (int pull = 1; pull <= pulls; ++pull) {
        if (pull == pulls && whileSpinning) game.Command("after 8 close");
        game.Click(kPlayThreeButton.zone.centre());
      }
      if (coinsBet) {
        for (int coin = 0; coin < 3; ++coin) game.Click(kOneCoinButton.zone.centre());
      }
      return Money{0};
    });
    return NextStartsBankroll(sandbox, GameCode::Slots);
  };
  EXPECT_EQ(closedAfter(1, false, true), closedAfter(1, false));
  int won = 0;
  Money before = kSavedBankroll;
  for (int pulls = 1; pulls <= 8; ++pulls) {
    SCOPED_TRACE(pulls);
    const Money stopped = closedAfter(pulls, false);
    EXPECT_EQ(closedAfter(pulls, true), stopped);
    if (stopped > before - 3 * kCoin) ++won;
    before = stopped;
  }
  EXPECT_GT(won, 0) << "no pull won";
}

// Once the player has cashed in, the casino shows the visit, and a close there keeps all of it.
TEST(ClosedWindow, InTheCasinosSummaryKeepsTheCashIn) {
  const auto atTheTable = [](Playthrough& game) {
    PokerBot bot(game, Calls);
    for (int hand = 0; hand < 3; ++hand) bot.PlayHand();
    const Money won = WonSoFar(game);
    bot.Choose("Cash in");
    return won;
  };
  const auto atTheMachine = [](Playthrough& game) {
    const auto push = [&](video::Button button) { game.Click(button.face().centre()); };
    selector::Press(game, {selector::kOk});
    for (int hand = 0; hand < 2; ++hand) {
      push(video::kBetMaxButton);
      push(video::kDealDrawButton);
      game.Command("ticks 720");  // long enough to count
    }
    const Money won = WonSoFar(game);
    push(video::kCashOutButton);
    return won;
  };
  const std::pair<Place, Visit> kVisits[] = {
      {{"holdem", GameCode::Holdem, 10}, atTheTable},
      {{"video", GameCode::VideoPoker, 5}, atTheMachine},
  };
  for (const auto& [place, play] : kVisits) {
    const Visit& visit = play;
    SCOPED_TRACE(place.program);
    const Sandbox sandbox;
    const Money won = CloseDuring(sandbox, place, [&](Playthrough& game) {
      const Money before = visit(game);
      EXPECT_TRUE(game.saw("Cash out : "));
      return before;
    });
    EXPECT_NE(won, 0);
    EXPECT_EQ(NextStartsBankroll(sandbox, place.game), kSavedBankroll + won);
    EXPECT_EQ(ReadLifetimeTotals(sandbox.files())[place.game].wonLost, won);
  }
}

// What a kill at this moment would leave: the files as they are on disc.
void CopyFiles(const Sandbox& from, const Sandbox& to) {
  for (const auto& [name, bytes] : AllFiles(from)) to.Write(name, bytes);
}

// The trip resumed in the casino, with any visit left unsettled settled there.
Money ResumedBankroll(const Sandbox& sandbox) {
  const auto next = Resume(sandbox);
  EXPECT_EQ(next->complaints(), "");
  if (next->saw("Cash out")) HubTrip(*next).DismissSummary();
  EXPECT_FALSE(sandbox.has("tempfile"));
  return ReadSavedBankroll(sandbox.files()).value();
}

// Up to a moment when a close loses money: a bet is down on a hand in play. Returns what the player
// had won before it.
const std::pair<Place, Visit> kBetsDown[] = {
    {{"video", GameCode::VideoPoker, 5},
     [](Playthrough& game) {
       selector::Press(game, {selector::kOk});
       game.Click(video::kBetMaxButton.face().centre());  // which deals
       EXPECT_TRUE(game.saw("HOLD OR DRAW"));
       return Money{0};
     }},
    {{"holdem", GameCode::Holdem, 10},
     [](Playthrough& game) {
       PokerBot bot(game, Calls);
       bot.PlayHand();
       const Money won = WonSoFar(game);
       bot.Choose("Deal");
       bot.PlayUntil([&] { return game.saw(" to you.)"); });
       bot.Choose("Call");
       return won;
     }},
};

TEST(KilledOrClosed, AtTheSameMomentLeaveTheSameBankroll) {
  for (const auto& [place, play] : kBetsDown) {
    const Visit& visit = play;
    SCOPED_TRACE(place.program);
    const Sandbox closed;
    const Sandbox killed;
    const Money won = CloseDuring(closed, place, [&](Playthrough& game) {
      const Money before = visit(game);
      CopyFiles(closed, killed);
      return before;
    });
    const Money afterClose = ResumedBankroll(closed);
    EXPECT_LT(afterClose, kSavedBankroll + won) << "the bet is lost";
    EXPECT_EQ(ResumedBankroll(killed), afterClose);
    EXPECT_EQ(ReadLifetimeTotals(killed.files())[place.game].wonLost,
              ReadLifetimeTotals(closed.files())[place.game].wonLost);
  }
}

Money TableChips(const TournamentState& event) {
  return std::accumulate(event.stacks.begin(), event.stacks.end(), Money{0});
}

struct Tournament {
  std::string program;
  TournamentState before;
  std::function<void(Files&, const TournamentState&)> write;
  std::function<TournamentState(const Files&)> read;
};

// Once the player has seen the cards and called, a close or a kill is the player's fold: the hand
// is over, settled among the others, and the next run deals a new one.
TEST(KilledOrClosed, InATournamentMidHandFoldTheHand) {
  const Tournament kTournaments[] = {
      {"qualifr", EventAt(Stage::FirstDay, 9, 30, 2, 2'000), qualifr::WriteSatelliteState,
       [](const Files& files) { return qualifr::ReadSatelliteState(files).value(); }},
      {"grandtbl", EventAt(Stage::FirstDay, 150, 70, 3), WriteTournamentState, ReadTournamentState},
  };
  for (const Tournament& tournament : kTournaments) {
    SCOPED_TRACE(tournament.program);
    const TournamentState& before = tournament.before;
    const Sandbox closed;
    const Sandbox killed;
    SaveTrip(closed);
    tournament.write(closed.files(), before);
    {
      Playthrough game(closed, {.start = tournament.program});
      PokerBot bot(game, Calls);
      bot.PlayUntil([&] { return game.saw(" to you.)"); });
      bot.Choose("Call");
      CopyFiles(closed, killed);
    }  // and the window is closed

    const TournamentState folded = tournament.read(closed.files());
    EXPECT_EQ(tournament.read(killed.files()), folded);
    EXPECT_EQ(folded.handsPlayed, before.handsPlayed + 1);
    EXPECT_LT(folded.stacks[kHumanSeat], before.stacks[kHumanSeat]);
    EXPECT_EQ(TableChips(folded), TableChips(before));

    Playthrough resumed(killed, {.start = tournament.program});
    PokerBot(resumed, Folds).PlayHand();
    EXPECT_EQ(tournament.read(killed.files()).handsPlayed, before.handsPlayed + 2)
        << "the folded hand is dealt again";
  }
}

// The player is all in before any card is seen: on the ante, or on the big blind. A close or a kill
// at any wait of the hand leaves the same files, with the hand counted and the cards playing it
// out. At the first wait nobody else has acted, so the four aces that the deck holds for the player
// win whatever the player's stake reaches of everybody's, and lose it all when another holds them.
struct AllInEvent {
  std::string name;
  Tournament tournament;
  std::optional<Seat> acesFor;  // where the championship's deck is stacked
  std::optional<Money> atTheFirstWait;
};

// With no more chips than the blind and any ante.
TournamentState OnTheBigBlind(TournamentState event, Money stack) {
  event.buttonSeat = 2;
  event.lastSmallBlindSeat = 3;
  event.lastBigBlindSeat = 4;
  return With(event, {kHumanSeat}, stack);
}

TEST(KilledOrClosed, InATournamentAllInTheCardsPlayTheHandOut) {
  const Tournament kChampionship = {"grandtbl",
                                    With(EventAt(Stage::FirstDay, 150, 70, 4), {kHumanSeat}, 25),
                                    WriteTournamentState, ReadTournamentState};
  const Tournament kSatellite = {
      "qualifr", OnTheBigBlind(EventAt(Stage::FirstDay, 9, 30, 2, 2'000), 80),
      qualifr::WriteSatelliteState,
      [](const Files& files) { return qualifr::ReadSatelliteState(files).value(); }};
  const AllInEvent kAllIns[] = {
      {"the championship, on the ante, with the aces", kChampionship, kHumanSeat, 9 * 25},
      {"the championship, on the ante, against them", kChampionship, 1, 0},
      // At $100-$200 with a $25 ante: the small blind's $125, the seven other antes and the
      // human's own $150.
      {"the championship, on the big blind",
       {"grandtbl", OnTheBigBlind(EventAt(Stage::FirstDay, 150, 70, 4), 150), WriteTournamentState,
        ReadTournamentState},
       kHumanSeat,
       125 + 7 * 25 + 150},
      {"the satellite, on the big blind", kSatellite, std::nullopt, std::nullopt},
  };
  for (const AllInEvent& allIn : kAllIns) {
    const Tournament& tournament = allIn.tournament;
    const TournamentState& before = tournament.before;
    for (int waits = 0;; ++waits) {
      SCOPED_TRACE(allIn.name + ", after " + std::to_string(waits) + " waits");
      const Sandbox closed;
      const Sandbox killed;
      SaveTrip(closed);
      tournament.write(closed.files(), before);
      if (allIn.acesFor) RigDeckFor(closed, *allIn.acesFor);
      bool handOver = false;
      {
        Playthrough game(closed, {.start = tournament.program});
        PokerBot bot(game, Calls);
        int answered = 0;
        bot.PlayUntil([&] { return answered++ == waits; });
        handOver = !game.running() || game.program() != tournament.program || game.saw("Deal");
        CopyFiles(closed, killed);
      }  // and the window is closed
      if (handOver) {
        EXPECT_GT(waits, 0);
        break;
      }

      EXPECT_EQ(AllFiles(killed), AllFiles(closed));
      const TournamentState after = tournament.read(closed.files());
      EXPECT_EQ(after.handsPlayed, before.handsPlayed + 1);
      EXPECT_EQ(TableChips(after), TableChips(before));
      if (waits == 0 && allIn.atTheFirstWait) {
        EXPECT_EQ(after.stacks[kHumanSeat], *allIn.atTheFirstWait);
      }
    }
  }
}

// All in by a call of the big blind, with the aces, and the window closed at moments while the
// others act on it and the board is dealt: the hand is counted and the aces win the player's part
// of the pot, where the fold would have lost it all.
TEST(KilledOrClosed, InTheChampionshipAllInByACallTheCardsPlayTheHandOut) {
  const TournamentState before = With(EventAt(Stage::FirstDay, 150, 70, 4), {kHumanSeat}, 150);
  for (const int ticks : {20, 60, 120}) {
    SCOPED_TRACE(testing::Message() << "closed " << ticks << " ticks after the call");
    const Sandbox sandbox;
    SaveTrip(sandbox);
    WriteTournamentState(sandbox.files(), before);
    RigDeckFor(sandbox, kHumanSeat);
    {
      Playthrough game(sandbox, {.start = "grandtbl"});
      PokerBot bot(game, Calls);
      bot.PlayUntil([&] { return game.saw(" to you.)"); });
      const auto call = std::ranges::find(game.happenings(), "Call", &Happening::name);
      ASSERT_NE(call, game.happenings().end());
      const Point at = call->at + Point{1, 1};
      game.Command("after " + std::to_string(ticks) + " close");
      game.Click(at);
    }
    const TournamentState after = ReadTournamentState(sandbox.files());
    EXPECT_EQ(after.handsPlayed, before.handsPlayed + 1);
    EXPECT_EQ(TableChips(after), TableChips(before));
    EXPECT_GT(after.stacks[kHumanSeat], before.stacks[kHumanSeat]);
  }
}

}  // namespace
}  // namespace krav
