// One player's three trips, from her first flight to a fortune, which take her through every
// program of the game.
#include <gmock/gmock.h>

#include "attractions/slot/layout.h"
#include "attractions/video/layout.h"
#include "common/text/money_text.h"
#include "support/events.h"
#include "support/poker_bot.h"
#include "support/selector.h"
#include "support/tournament_files.h"
#include "trips/gambler.h"

namespace krav {
namespace {

using namespace std::chrono_literals;
using namespace hotspot;
using enum Stage;
using enum PokerBot::Style;

constexpr Hotspot kOmnibookInShop = {Location::Shop, {119, 90}};
constexpr Hotspot kOmnibookOnBed = {Location::Room, {83, 110}};

void PlayAHandOf(Gambler& ada, std::string_view name, GameCode code) {
  ada.Use(kPokerRoom, {name, "$1O-$2O"});
  PokerBot(ada.game(), Calls).PlayHand();
  ada.Linger(30min);
  ada.game().ClickText("Cash in");
  // A result of nought would not show whether the hand had reached her account.
  EXPECT_NE(ada.CollectResult(code), 0);
}

// Stops at cashing out; the caller collects the result.
void PlayVideoPoker(Gambler& ada, std::chrono::minutes length) {
  ada.Use(kVideoPoker, {"$5"});
  selector::Press(ada.game(), {selector::kOk});
  for (const video::Button button : {video::kBetMaxButton, video::kDealDrawButton}) {
    ada.game().Click(button.face().centre());
  }
  ada.Linger(length);
  ada.game().Click(video::kCashOutButton.face().centre());
}

void PlayTheSlots(Gambler& ada) {
  ada.Use(kSlots, {"$25"});
  selector::Press(ada.game(), {selector::kOk});
  ada.game().Click(slot::kPlayThreeButton.zone.centre());
  ada.Linger(30min);
  ada.game().Click(slot::kCashButton.zone.centre());
  ada.CollectResult(GameCode::Slots);
}

void TryEveryGame(Gambler& ada) {
  PlayAHandOf(ada, "Texas Hold'em", GameCode::Holdem);
  PlayAHandOf(ada, "Seven Stud", GameCode::Stud);
  PlayAHandOf(ada, "Omaha Hold'em", GameCode::Omaha);
  PlayVideoPoker(ada, 30min);
  ada.CollectResult(GameCode::VideoPoker);
  PlayTheSlots(ada);
  // A table that is closed has nothing for the cashier to sum up: the player is back among the
  // tables, and the lifetime totals show no blackjack.
  ada.Use(kBlackjack, {"$5 Minimum", "Click to go back"});
  EXPECT_EQ(ada.game().program(), "casino");
  EXPECT_EQ(ada.game().state().location, Location::Blackjack);
  EXPECT_FALSE(ada.game().saw("Cash out : "));
}

void SeeTheSights(Gambler& ada) {
  ada.Trade(kShowTickets, "Buy ticket", -25);
  ada.Use(kShowDoor);
  ada.Trade(kLakeTour, "Take tour", -100);
  ada.game().Press("esc");
  ada.Trade(kOmnibookInShop, "Buy book", -50);
}

void ReadInBed(Gambler& ada, Money wonSoFar) {
  ada.Use(kOmnibookOnBed);
  EXPECT_EQ(ada.game().program(), "books");
  ada.game().ClickText("Quit");
  ada.Use(kRecords, {"ALL GAMING"});
  // Only the size of the total is looked for, not whether it was won or lost.
  EXPECT_TRUE(ada.game().saw(FormatMoney(std::abs(wonSoFar))));
  ada.game().Press("esc");
  ada.game().Press("esc");
}

void AWeekendOfEverything(Gambler& ada) {
  SCOPED_TRACE("the first trip");
  ada.FlyOut();
  ada.CheckIn();
  TryEveryGame(ada);
  // Taken before the sights, whose 25, 100 and 50 dollars are no gaming losses and must stay out
  // of the total that she looks up in bed.
  const Money wonAtGames = ada.money - kStartingCash;
  SeeTheSights(ada);
  ada.CallItADay();
  ada.ExpectRunToLeave("gam tim br ltr");
  // Three poker tables, video poker and the slots at half an hour each make 2.5; the margin leaves
  // room for the time that play itself takes.
  EXPECT_NEAR(ReadTripHours(ada.files()), 2.5, 0.2);

  ada.Resume();
  EXPECT_THAT(ada.game().programs(), testing::ElementsAre("game", "casino"));
  ReadInBed(ada, wonAtGames);
  ada.Use(kCheckOut, {"Go home"});
  EXPECT_TRUE(ada.game().drew("plane_e"));
  // The gam and tim files belong to a trip under way, so after the flight home only these two are
  // left.
  ada.ExpectRunToLeave("br ltr");
}

// A tournament is long, so the player takes a break and comes back to a later part of it.
void TakeABreak(Gambler& ada) {
  // The bot folds until New deck is on the screen, since Break is offered beside it, between
  // hands.
  PokerBot bot(ada.game(), Folds);
  bot.PlayUntil([&] { return ada.game().saw("New deck"); });
  bot.Choose("Break");
}

void WinASatellite(Gambler& ada) {
  ada.Use(kSatellite);
  TakeABreak(ada);
  ada.ExpectRunToLeave("gam br ltr sat");

  // Swaps the event on file for one at its last hand, so that the rest need not be played. This
  // has to come between the break, which ends one run, and Resume, which starts the next.
  qualifr::WriteSatelliteState(ada.files(), LastSatelliteHand());
  ada.Resume();
  PokerBot(ada.game(), Calls).PlayToTheEnd();
  // 10,000 won less the 1,125 it cost to enter: 8,875.
  EXPECT_EQ(ada.CollectResult(GameCode::Satellite), 10'000 - 1'125);
}

// She holds four aces in it.
void PlayTheHandAt(Gambler& ada, const TournamentState& event) {
  WriteTournamentState(ada.files(), event);
  // Comes after the event is written, because the place of the aces depends on the stacks and
  // players saved in it.
  RigDeckFor(ada.sandbox(), kHumanSeat);
  ada.Resume();
  PokerBot bot(ada.game(), Calls);
  bot.Choose("Play");
  bot.PlayHand();
}

void TheWorldTitle(Gambler& ada) {
  SCOPED_TRACE("the second trip");
  ada.FlyOut();
  ada.CheckIn();
  WinASatellite(ada);
  ada.Trade(kPawnbroker, "Sell watch", 500);
  ada.Use(kChampionship, {"Enter tournament"});
  TakeABreak(ada);

  // Each event is set so that playing one hand from it starts the program named beside it.
  const std::pair<TournamentState, std::string> milestones[] = {
      {EventAt(FirstDay, 90, 119, 4), "dayseats"},
      {With(EventAt(SecondDay, 60, 141, 5), {2}, 900'000), "shiftone"},
      {EventAt(SecondDay, 50, 159, 6), "reseat"},
      {AtEndOfLevel(EventAt(SecondDay, 45, 180, 6)), "colorup"},
      {With(EventAt(ThirdDay, 9, 310, 11), {1, 2, 3}, 500), "intro"}};
  for (const auto& [event, interlude] : milestones) {
    PlayTheHandAt(ada, event);
    EXPECT_THAT(ada.game().programs(), testing::Contains(interlude));
    // The break ends the run with the event on file, ready for the next one to be written over it.
    TakeABreak(ada);
    ada.ExpectRunToLeave("gam tim br ltr wce");
  }

  PlayTheHandAt(ada, LastHand());
  EXPECT_TRUE(ada.game().saw("World Champion of Poker"));
  PokerBot(ada.game(), Calls).PlayToTheEnd();
  // The million less the 10,000 of the entry, so 990,000.
  ada.Enter(GameCode::Championship, 1'000'000 - 10'000);
  ada.ExpectRunToLeave("br ltr");
  EXPECT_TRUE(ReadLifetimeFlags(ada.files()).championFlag);
  // The watch was sold earlier in this trip, so the flag has to be cleared by the end of it.
  EXPECT_FALSE(ReadLifetimeFlags(ada.files()).watchPawned);
}

// She is still playing when the championship begins without her.
void TooRichToStay(Gambler& ada) {
  SCOPED_TRACE("the third trip");
  ada.FlyOut();
  ada.CheckIn();
  PlayVideoPoker(ada, 9h);
  ada.CollectResult(GameCode::VideoPoker);
  EXPECT_TRUE(ada.game().saw("a bankroll in excess"));
  // Two commas with only a space between them would mean that a part of the address was left
  // blank.
  EXPECT_TRUE(ada.game().saw("your return to Tulsa,") && !ada.game().saw(", ,"));
  EXPECT_TRUE(ada.game().saw("of your " + FormatMoney(ada.money) + " bankroll"));
  ada.game().ClickText("See you at the next");
  ada.ExpectRunToLeave("br ltr");
  // The title was won on the second trip and has to last through the third.
  EXPECT_TRUE(ReadLifetimeFlags(ada.files()).championFlag);
}

std::set<std::string> ProgramsOnDisc(const Sandbox& sandbox) {
  std::set<std::string> programs;
  for (const auto& file : std::filesystem::directory_iterator(sandbox.folders().disc)) {
    if (file.path().extension() == ".chn") programs.insert(file.path().stem());
  }
  return programs;
}

TEST(Career, ThreeTripsStartEveryProgramAndAccountForEveryDollar) {
  Gambler ada;
  AWeekendOfEverything(ada);
  TheWorldTitle(ada);
  TooRichToStay(ada);
  // The two sets must be equal, so the test fails for a program on the disc that no trip starts as
  // well as for one started that is not there.
  EXPECT_THAT(ada.programsStarted(), testing::ContainerEq(ProgramsOnDisc(ada.sandbox())));
}

}  // namespace
}  // namespace krav
