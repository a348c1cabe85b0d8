/*
 * Checks the record book and the reading room by playing them through and looking at what they
 * show. A test prepares the sandbox or the saved totals, starts the program, clicks or presses
 * keys, and then reads the texts, the state or the complaints. Some tests take a file off the disc
 * first, to see that the program names it and still leads somewhere.
 */
#include <gmock/gmock.h>

#include "common/saves/lifetime.h"
#include "records/vok/index.h"
#include "support/playthrough.h"

namespace krav::vok {
namespace {

using testing::Contains;

// The record book of a player with these totals, and a casino to go back to.
RunOptions RecordsOf(const LifetimeTotals& totals) {
  // The totals are captured by value, because the code runs after this function has returned. They
  // have to be written before the hand-over, so that the book finds them when it starts.
  return {.code = [totals](Services& services) {
    WriteLifetimeTotals(services.files, totals);
    services.HandOver("vok");
  }};
}

// What was written in the column of figures, from the top, with a minus for red ink.
std::string FiguresShown(Playthrough& book) {
  const Screen& screen = book.services().screen;
  // Keyed by height, so the figures come out from top to bottom in whatever order they were drawn.
  // A figure drawn again at the same height replaces the earlier one.
  std::map<int, std::string> rows;
  for (const Happening& happening : book.happenings()) {
    if (happening.kind != Happening::Kind::Text || happening.at.x != 512) continue;
    // The text itself carries no sign, so the colour is read from the screen, in the cell where
    // the figure begins. The entry must therefore still be open when this is called.
    const Picture first = screen.ScreenToBuffer(Rect::At(happening.at, {kCellSize, kCellSize}));
    const bool red = std::ranges::count(first.pixels(), Colour::Red) > 0;
    rows[happening.at.y] = (red ? "-" : "") + happening.name;
  }
  std::string figures;
  for (const auto& [y, figure] : rows) figures += figure + " ";
  return figures;
}

TEST(RecordBook, EveryEntryShowsItsOwnFigures) {
  // Each pair is hours and money. Hold'em, Omaha and stud add up to the poker summary: 2 + 1 + 1
  // hours, and 0.4 + 0.4 - 100.4 = -99.6, shown as -$100 and, over 4 hours, as -$25 an hour.
  const LifetimeTotals totals = {{{{0.009, -7},
                                   {0.5, 20},
                                   {1020.5, 2041},
                                   {2, 0.4},
                                   {1, 0.4},
                                   {1, -100.4},
                                   {3, -3375},
                                   {1, 990'000}}}};
  // The zeros are written with the letter O, as the book draws them. Slots, with 0.009 hours, show
  // the money alone, and video poker, with half an hour, shows no hourly figure.
  const std::map<std::string_view, std::string> kExpected = {
      {"SLOTS", "-$7 "},
      {"VIDEO POKER", "O.5O $2O "},
      {"\"21\"", "1,O2O.5O $2,O41 $2 "},
      {"POKER SUMMARY", "4.OO -$1OO -$25 "},
      {"TEXAS HOLD'EM", "2.OO $O $O "},
      {"OMAHA", "1.OO $O $O "},
      {"7 CARD STUD", "1.OO -$1OO -$1OO "},
      {"SATELLITES", "3.OO -$3,375 -$1,125 "},
      {"WORLD CHAMPIONSHIP EVENT", "1.OO $99O,OOO $99O,OOO "},
      {"ALL GAMING", "$988,579 "},
  };
  const Sandbox sandbox;
  Playthrough book(sandbox, RecordsOf(totals));
  EXPECT_TRUE(book.saw("Player One"));
  for (const auto& [name, figures] : kExpected) {
    book.ClickText(name);
    EXPECT_EQ(FiguresShown(book), figures) << name;
    book.Press("esc");
    // The next name can only be clicked in the index, so there is no point in going on without it.
    ASSERT_TRUE(book.saw("I N D E X"));
  }
}

TEST(RecordBook, ClosesIntoTheHotelRoom) {
  for (const char* command : {"key esc", "rclick 500 100", "click 314 100"}) {
    const Sandbox sandbox;
    Playthrough book(sandbox, {.start = "vok"});
    // Neither this click nor Enter closes the book. Only the commands in the list do.
    book.Click({600, 300});
    book.Press("enter");
    EXPECT_TRUE(book.happenings().size() <= 1);
    book.Command(command);
    EXPECT_TRUE(book.saw("R E C O R D S"));
    EXPECT_EQ(book.state().location, Location::Room);
  }
}

TEST(RecordBook, OpensAgainWithoutACasinoAndTheRunEndsAsAFailure) {
  // The casino is where the book would lead, so without it Esc comes back to the index. The
  // failure shows in the exit status once the run is closed.
  Sandbox sandbox;
  sandbox.RemoveFromDisc("casino.chn");
  Playthrough book(sandbox, {.start = "vok"});
  book.Press("esc");
  EXPECT_TRUE(book.saw("I N D E X"));
  book.Close();
  EXPECT_EQ(book.status(), 1);
  EXPECT_THAT(book.complaints(), testing::HasSubstr("casino.chn"));
}

TEST(ReadingRoom, AQuickSecondClickTurnsASecondPage) {
  Sandbox sandbox;
  // A hundred empty lines are enough for a third page, whatever the real book holds.
  sandbox.WriteToDisc("books/tips.txt", std::string(100, '\n'));
  Playthrough reader(sandbox, {.start = "books", .book = 12});
  // Arranged before the click below, so that it falls due while that one is being answered. Both
  // have to count, from page 1 to page 3.
  reader.Command("after 1 click 330 335");
  reader.Click({330, 335});
  EXPECT_TRUE(reader.saw("Page 3 "));
}

TEST(ReadingRoom, AMissingBookIsNamedAndLeadsBackToTheCasino) {
  Sandbox sandbox;
  sandbox.RemoveFromDisc("books/rbstud.txt");
  Playthrough reader(sandbox, {.start = "books", .location = 94, .book = 10});
  EXPECT_TRUE(reader.saw("Railbird Magazine"));
  EXPECT_TRUE(reader.saw("rbstud.txt cannot be read"));
  reader.ClickText("Quit");
  EXPECT_THAT(reader.programs(), Contains("casino"));
  EXPECT_EQ(reader.state().location, Location::Room);
}

}  // namespace
}  // namespace krav::vok
