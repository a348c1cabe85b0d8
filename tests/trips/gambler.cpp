/*
 * Keeps a second account beside the game's own: what the money and lifetime totals ought to be is
 * worked out from what she does, then compared with the game's state while it runs and with the
 * saved files once it has ended. The sandbox, money and totals_ last from run to run, while
 * StartRun replaces game_ and hotel_. Use has to come before the result of a game is entered,
 * because the hours played are counted from the moment it records.
 */
#include "trips/gambler.h"

#include <gmock/gmock.h>

#include "support/main_menu.h"
#include "support/shown_number.h"
#include "support/trip_files.h"

namespace krav {
namespace {

// The casino goes by the minute hand.
constexpr double kHoursOfLeeway = 0.05;

}  // namespace

Gambler::Gambler() {
  StartRun();
  game().ClickText("SPECIAL THANKS TO");
  FillIn(game(), {"Ada", "Marsh", "Ace", "Tulsa", "", "F", "34"});
  game().ClickText("OK");
  // The first run is over here, as the next StartRun expects of whatever run came before it.
  game().ClickText("EXIT");
}

void Gambler::StartRun() {
  if (game_) {
    EXPECT_FALSE(game().running());
    // Copied before the emplace below destroys the run that knows them.
    earlierPrograms_ = programsStarted();
  }
  hotel_.emplace(game_.emplace(sandbox_, RunOptions{}));
}

void Gambler::FlyOut() {
  // Looked up before Resume, since the new run may itself change which files there are.
  const bool startsAfresh = !sandbox_.has("player1.br");
  Resume();
  EXPECT_EQ(game().saw("hitch-hiking back home to Tulsa."), startsAfresh);
  if (startsAfresh) {
    money = kStartingCash;
    game().Press("enter");
  }
  EXPECT_THAT(game().programs(), testing::ElementsAre("game", "airport", "casino"));
  ExpectMoneyInHand();
}

void Gambler::Resume() {
  StartRun();
  PlayAs(game(), "Ada");
}

void Gambler::Use(Hotspot hotspot, std::initializer_list<std::string_view> answers) {
  ExpectMoneyInHand();
  hotel_->Use(hotspot);
  for (const std::string_view answer : answers) hotel_->Choose(answer);
  // Taken after the last answer, so time spent on the questions does not count as play.
  satDownAt_ = now();
}

void Gambler::Trade(Hotspot hotspot, std::string_view answer, Money change) {
  Use(hotspot, {answer});
  money += change;
  ExpectMoneyInHand();
}

void Gambler::CheckIn() {
  Use(hotspot::kCheckIn);
  EXPECT_TRUE(game().saw("Here is your room key"));
}

void Gambler::CallItADay() {
  game().Press("esc");
  hotel_->Choose("Call it a day");
}

void Gambler::Linger(std::chrono::minutes length) {
  // One duration divided by another gives a bare number, here the count of ticks.
  game().Command("ticks " + std::to_string(length / Ticks(1)));
}

Money Gambler::CollectResult(GameCode code) {
  // Read while the summary is still up. A buy-in of 5,000 with nothing cashed out gives -5,000.
  const Money won = AmountAfter("Cash out : ") - AmountAfter("Buy-in   : ");
  Enter(code, won);
  hotel_->DismissSummary();
  ExpectMoneyInHand();
  return won;
}

void Gambler::Enter(GameCode code, Money won) {
  money += won;
  totals_[code].wonLost += static_cast<double>(won);
  // Hours with a fraction: 90 minutes become 1.5. A tournament adds 1 instead, however long it
  // took.
  const std::chrono::duration<double, std::chrono::hours::period> played = now() - satDownAt_;
  totals_[code].timeOrEntries += IsTournament(code) ? 1 : played.count();
}

void Gambler::ExpectRunToLeave(std::string_view files) {
  ASSERT_FALSE(game().running());
  EXPECT_EQ(game().status(), 0);
  EXPECT_EQ(game().complaints(), "");
  EXPECT_EQ(TripFiles(sandbox_), files);
  // With no bankroll on file this compares money with itself, and only the list of files above
  // tells that case apart.
  EXPECT_EQ(ReadSavedBankroll(sandbox_.files()).value_or(money), money);
  EXPECT_FALSE(sandbox_.has("tempfile"));

  const LifetimeTotals saved = ReadLifetimeTotals(sandbox_.files());
  for (int number = 1; number <= kGameCodes; ++number) {
    SCOPED_TRACE("game " + std::to_string(number));
    const GameCode code{number};
    EXPECT_EQ(saved[code].wonLost, totals_[code].wonLost);
    // The leeway of 0.05 hours is three minutes, and holds for the whole total, not for each game.
    EXPECT_NEAR(saved[code].timeOrEntries, totals_[code].timeOrEntries, kHoursOfLeeway);
  }
}

std::set<std::string> Gambler::programsStarted() const {
  std::set<std::string> programs = earlierPrograms_;
  programs.insert(game_->programs().begin(), game_->programs().end());
  return programs;
}

void Gambler::ExpectMoneyInHand() { EXPECT_EQ(game().state().bankroll, money); }

Money Gambler::AmountAfter(std::string_view label) const {
  for (const Happening& it : game_->happenings()) {
    if (it.name.starts_with(label)) return NumberIn(it.name);
  }
  throw std::runtime_error("No result is being shown in " + game_->program());
}

}  // namespace krav
