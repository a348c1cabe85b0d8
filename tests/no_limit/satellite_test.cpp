// The satellite, played through the real programs.
#include "in_a_tournament.h"
#include "support/events.h"
#include "support/hub_trip.h"
#include "support/poker_bot.h"
#include "support/selector.h"
#include "support/trip_files.h"

namespace krav {
namespace {

using enum PokerBot::Style;
using testing::ElementsAre;
using testing::HasSubstr;

using Satellite = InATournament;

// Comes in through the hub, so it also covers the way to the desk and back.
TEST_F(Satellite, APlayerWhoOnlyFoldsSeesTheBlindsRiseAndLosesTheFee) {
  Playthrough& game = Start("casino");
  HubTrip(game).Use(hotspot::kSatellite);
  PokerBot bot(game, Folds);
  bot.PlayToTheEnd();
  // The zeros on screen are letters O, and a dot stands for a sign that the pattern leaves open.
  // Both levels of blinds must appear in this order, which shows that they rose before the fee was
  // lost.
  EXPECT_THAT(bot.transcript(),
              testing::ContainsRegex("FOR .2,OOO CHIPS.*25 & .5O Blinds.*5O & .1OO "
                                     "Blinds.*Good luck players.*Thanks for"));
  EXPECT_TRUE(game.saw("Lost     : $1,125"));
  EXPECT_EQ(game.state().location, Location::SatelliteDesk);
  ExpectSettled(GameCode::Satellite, -1'125);
}

TEST_F(Satellite, AWinIsPaidOnceEvenIfTheWindowIsClosedOnIt) {
  saved.SetSatellite(LastSatelliteHand());
  Playthrough& game = Start("qualifr");
  // Stops as soon as the saved file shows the win, while the table's program is still running and
  // nothing has been paid.
  PokerBot(game, Calls).PlayUntil([&] { return saved.satellite().humanIsAlone(); });
  EXPECT_EQ(game.program(), "qualifr");

  Playthrough& resumed = Resume();
  EXPECT_THAT(resumed.programs(), ElementsAre("game", "qualifr", "casino"));
  // The prize of 10,000 less the fee of 1,125.
  EXPECT_TRUE(resumed.saw("Congratulations") && resumed.saw("Won      : $8,875"));
  // Finding a single entry and no tournament file left is what shows that the win was not paid
  // twice.
  ExpectSettled(GameCode::Satellite, 8'875);
}

TEST_F(Satellite, DecliningCostsNothing) {
  Playthrough& game = Start("qualifr");
  game.Click({1, 1});
  selector::Press(game, {selector::kCancel});
  EXPECT_EQ(game.program(), "casino");
  EXPECT_EQ(game.state().bankroll, TournamentFiles::kBankroll);
  // The file must not exist either, or the next visit would take the player for one who had
  // entered.
  EXPECT_FALSE(game.saw("Buy-in") || saved.sandbox().has("player1.sat"));
}

TEST_F(Satellite, ABreakResumesTheSameTableInANewRun) {
  Playthrough& game = Start("qualifr");
  PokerBot bot(game, Folds);
  bot.PlayHand();
  bot.Choose("Break");
  EXPECT_EQ(game.status(), 0);
  const TournamentState left = saved.satellite();
  // The 9 is the button's seat and the 50 the big blind, in the layout that the damaged files
  // below use too.
  EXPECT_THAT(saved.sandbox().Read("player1.sat"),
              testing::StartsWith(NumberLines({1, 1}) + left.dealerName + "\r\n" +
                                  NumberLines({9, 0, 1, 2, 50})));

  // Resume destroys the earlier run, so game and bot must not be used from here on.
  Resume().Close();  // once the second hand is dealt, which counts as the human's fold
  const TournamentState folded = saved.satellite();
  // The abandoned hand counts as played, and the button moves on from seat 9 to seat 1.
  EXPECT_EQ(std::tie(folded.handsPlayed, folded.buttonSeat, folded.dealerName),
            std::tuple(left.handsPlayed + 1, 1, left.dealerName));
  PokerBot resumed(Resume(), Folds);
  resumed.PlayHand();
  EXPECT_EQ(resumed.timesSeen("buy-in"), 0);
  EXPECT_EQ(saved.satellite().buttonSeat, 2);
  EXPECT_EQ(saved.satellite().dealerName, left.dealerName);
  // The fee is not in the saved bankroll while the tournament lasts; it shows only once the result
  // is settled.
  EXPECT_EQ(ReadSavedBankroll(saved.files()), TournamentFiles::kBankroll);
}

TEST_F(Satellite, ADamagedFileIsNamedAndLeftAlone) {
  // With button 1, blind 50 and last stack 0 the file is sound, so each variant below is wrong in
  // one way only.
  const auto file = [](int button, int bigBlind, int lastStack) {
    return NumberLines({4, 4}) + "Sally\r\n" + NumberLines({button, 0, 1, 2, bigBlind}) +
           NumberLines(std::vector<int>(8, 2'000)) + NumberLines({lastStack});
  };
  // In turn: a seat past the ninth, a blind that is no level, a negative stack, a file cut off
  // among the stacks, and a word where a number belongs.
  for (const std::string& bytes : {file(10, 50, 0), file(1, 75, 0), file(1, 50, -25),
                                   file(1, 50, 0).substr(0, 60), "many\r\n" + file(1, 50, 0)}) {
    saved.sandbox().Write("player1.sat", bytes);
    Playthrough& game = Start("qualifr");
    game.Press("enter");
    EXPECT_NE(game.status(), 0);
    EXPECT_THAT(game.complaints(), HasSubstr("player1.sat is damaged"));
    // The player's file must survive byte for byte.
    EXPECT_EQ(saved.sandbox().Read("player1.sat"), bytes);
  }
}

}  // namespace
}  // namespace krav
