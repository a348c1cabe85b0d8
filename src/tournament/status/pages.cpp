/*
 * Draws the pages of the championship desk, one full screen at a time. DrawPage sets the mode and
 * the palette, lays down the picture that belongs to the page and writes the title, then calls the
 * writer that kPages names for it. The writers share that prepared screen and put their text and
 * boxes over the picture, so they depend on the palette set beforehand. The standings and the
 * levels are worked out from the tournament state, while the prizes and the rules are fixed text.
 */
#include "tournament/status/pages.h"

#include "common/table/felt.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"
#include "tournament/status/standing.h"

namespace krav::status {
namespace {

using enum Colour;

struct Line {
  int row;
  std::string_view text;
};

// The shares add up to 100%: 77.5% for places 2 to 9, then nine places each at 1%, .8% and .7%,
// which make 22.5%. The amounts fit a sum of $1,160,000, since 35% of it is $406,000; the first
// prize stands apart from it. The desk pays by PrizeForPlace and not from this text, so a change
// to the prizes has to be made in both places. Zeros are typed as the capital letter O.
constexpr Line kLesserPayouts[] = {
    {17, "2ND - 35% $4O6,OOO    3RD - 17.5% $2O3,OOO    4TH - 1O%  $116,OOO"},
    {20, "5TH -  6%  $69,6OO    6TH -  3%    $34,8OO    7TH - 2.5%  $29,OOO "},
    {23, "8TH -  2%  $23,2OO    9TH - 1.5%   $17,4OO"},
    {26, "1OTH -  18TH - 1%  $11,6OO"},
    {29, "19TH -  27TH - .8%  $9,28O"},
    {32, "28TH -  36TH - .7%  $8,12O"},
};

constexpr Line kRules[] = {
    {4, "1. With two (2) blinds, the smallest blind is left of the button."},
    {7, "2. When two (2) players are left, the small blind is on the button."},
    {10, "3. When it becomes necessary to adjust the placement of the button and"},
    {12, "   blinds because of a player elimination, a player cannot miss the big"},
    {14, "   blind.  Because of this, the button may remain in the same position"},
    {16, "   for more than one hand."},
    {19, "4. In a split pot, the player left of the button receives the odd chip."},
    {22, "5. In no limit, to qualify as a raise, the raise must be at least the"},
    {24, "   size of the original bet or the largest previous raise of that betting"},
    {26, "   round. "},
    {29, "6. In no limit, there is no limitation on the number of raises."},
    {32, "7. The minimum bet for any betting round is the size of the big blind."},
    {35, "8. At the start of the tournament, the dealer will deal one card face"},
    {37, "   up to each player and the player with the high card by suit will"},
    {39, "   receive the button. This procedure will be used for each redraw."},
};

// The papers that the pictures leave free for writing; see assets/pictures/tournament/status.
constexpr Colour kMaroon = LightMagenta;
// These names describe the colours only after DrawPage has called ResetPalette, which repaints the
// palette entries behind them. On these pages, text in plain Magenta would therefore come out
// navy.
constexpr Colour kNavy = Magenta;
constexpr Colour kCream = LightCyan;

// They follow the pages in the archive.
constexpr int kTableRecord = 5;
// The four pages use records 1 to 4. The picture of a fifth page would claim record 5, and both of
// these numbers would have to move.
constexpr int kOwnTableRecord = 6;

// From the centre of a table's left end.
constexpr Point kTableCorner = {-27, -22};
constexpr Point kTableNumberSpot = {12, -4};
constexpr int kTablesInColumn = 6;

// Both bars on the scoreboard stand on this line and grow upwards, one pixel to a player.
constexpr int kBarsBottom = 330;
constexpr Rect kFinishPlaque = {192, 14, 447, 25};
constexpr int kLevelColumn = 23;
constexpr Rect kLevelLight = {-16, -3, 303, 10};  // from the start of its line

struct Page {
  std::string_view title;
  void (*write)(Services&, const TournamentState&);
};

Picture LoadRecord(Services& services, int record) {
  return ImageArchive(services.files, "status").Load(record);
}

// The leading blank parts the number from words joined on before it. Where the figure opens a
// line, the line starts at column 63, so that the number itself lines up with the texts at column
// 64.
std::string Figure(int number) { return " " + NumberText(number); }

std::string PlaceText(int place) { return Figure(place) + OrdinalSuffix(place) + " place"; }

// Tables are numbered from 1 and fill a column of six before the next one starts. Number 8 gives
// column 1 and row 1, so its centre line starts at 162, 90. The corner and the number are both
// offsets from that point.
void DrawTableIcon(Screen& screen, const Picture& icon, int number, Colour numberColour) {
  const int column = (number - 1) / kTablesInColumn;
  const int row = (number - 1) % kTablesInColumn;
  const Point at = {42 + 120 * column, 45 + 45 * row};
  screen.DrawSprite(icon, at + kTableCorner);
  screen.TextAtPixel(Figure(number), at + kTableNumberSpot, {numberColour, kFelt});
}

// Both icons are loaded before the loop, so that the archive is not opened again for every table.
void DrawFieldMap(Services& services, const TournamentState& event) {
  const Picture table = LoadRecord(services, kTableRecord);
  const Picture ownTable = LoadRecord(services, kOwnTableRecord);
  for (int number = 1; number <= event.tablesInPlay(); ++number) {
    const bool own = number == event.tableNumber;
    DrawTableIcon(services.screen, own ? ownTable : table, number, own ? White : LightGrey);
  }
}

void WriteScoreboard(Screen& screen, const TournamentState& event) {
  screen.TextAtCell("Tournament Day" + Figure(static_cast<int>(event.stage)), {2, 64}, {Cyan});
  screen.TextAtCell(Figure(event.playersLeft) + " players", {6, 63}, {LightRed});
  screen.TextAtCell(FormatMoney(event.stacks[kHumanSeat]), {10, 64}, {LightGreen});
  // With 180 players left the bar runs from 150 down to 330, and it shrinks as the field does.
  const int fieldTop = kBarsBottom - event.playersLeft;
  screen.FramedBox({565, fieldTop, 580, kBarsBottom}, Red, LightRed);
  // Before the first hand there is neither a count of hands nor a standing to show. A human who is
  // out still gets the count, but the estimate is left to those still playing; WriteStandings
  // shows the final place instead.
  if (event.handsPlayed == 0) return;

  screen.TextAtCell(Figure(event.handsPlayed) + " Hands played", {4, 63}, {LightGrey});
  if (event.humanIsOut()) return;
  const int standing = EstimateStanding(event);
  screen.TextAtCell(PlaceText(standing), {8, 63}, {White});
  // A better standing makes a taller bar. In a field of 180, the 45th place starts at 150 + 44 =
  // 194, and the first place is level with the top of the field's bar.
  screen.FramedBox({555, fieldTop + standing - 1, 570, kBarsBottom}, White, DarkGrey);
}

void WriteStandings(Services& services, const TournamentState& event) {
  Screen& screen = services.screen;
  DrawFieldMap(services, event);
  WriteScoreboard(screen, event);
  if (!event.humanIsOut()) return;
  // The plaque goes on after the map because they can overlap: the top icons start at 45 - 22 =
  // 23, and the plaque reaches down to 25.
  screen.FramedBox(kFinishPlaque, Red, Yellow);
  CentredText(screen, "You finished in" + PlaceText(FinishingPlace(event)), 3, {White, Red});
}

// The widths 3, 13 and 19 match the heading in WriteLevels, where ANTE ends at column 16 and
// BLINDS at column 35. A change to one needs the same change to the other. A level without an ante
// gets a dash.
std::string LevelLine(int number, Level level) {
  const std::string ante = level.ante > 0 ? FormatMoney(level.ante) : "- ";
  const std::string blinds = FormatMoney(level.smallBlind()) + "-" + FormatMoney(level.bigBlind);
  return PaddedLeft(NumberText(number), 3) + PaddedLeft(ante, 13) + PaddedLeft(blinds, 19);
}

void WriteLevels(Services& services, const TournamentState& event) {
  Screen& screen = services.screen;
  CentredText(screen, "TEXAS HOLD'EM (NO LIMIT) - $1O,OOO BUY-IN", 3, {White, kNavy});
  CentredText(screen, "3O Minutes at Each Level", 4, {LightGrey, kNavy});
  screen.TextAtCell("LEVEL       ANTE             BLINDS", {6, kLevelColumn}, {Yellow, kNavy});
  int number = 0;
  for (const Level level : kLevels) {
    // The increment here also supplies the number that LevelLine prints below, so this has to stay
    // ahead of it. Level 1 lands on row 8 and level 3 on row 12.
    const Cell at = {6 + 2 * ++number, kLevelColumn};
    // Levels are compared by their contents, as the loop works on copies.
    const bool lit = level == event.level();
    // The box is filled, so it has to be drawn before the text that stands on it.
    if (lit) screen.FramedBox(kLevelLight + at.topLeft(), Red, Yellow);
    screen.TextAtCell(LevelLine(number, level), at, lit ? Ink{White, Red} : Ink{LightGrey, kNavy});
  }
}

void WritePayouts(Services& services, const TournamentState&) {
  Screen& screen = services.screen;
  CentredText(screen, "36 PLACES TO BE PAID AS FOLLOWS", 9, {Yellow, Blue});
  CentredText(screen, "FIRST PLACE - $1,OOO,OOO", 14, {White, Red});
  for (const Line& line : kLesserPayouts) CentredText(screen, line.text, line.row, {kCream, Blue});
}

void WriteRules(Services& services, const TournamentState&) {
  for (const Line& line : kRules) {
    services.screen.TextAtCell(line.text, {line.row, 5}, {Black, kCream});
  }
}

// The order is that of the pictures in the archive, as the same index picks both. A missing row
// would still compile, but would leave a null writer for DrawPage to call.
constexpr Page kPages[kPageCount] = {
    {" STATUS OF WORLD CHAMPIONSHIP EVENT ", WriteStandings},
    {" WORLD CHAMPIONSHIP EVENT ", WriteLevels},
    {" PAYOUT SCHEDULE FOR WORLD CHAMPIONSHIP EVENT ", WritePayouts},
    {" RULES FOR TEXAS HOLD'EM (NO LIMIT) ", WriteRules},
};

}  // namespace

// The page must lie between 0 and kPageCount - 1, as it indexes kPages unchecked. Page 2, for
// example, loads record 3 and calls WritePayouts.
void DrawPage(Services& services, const TournamentState& event, int page) {
  Screen& screen = services.screen;
  screen.SetMode(ScreenMode::Table);
  screen.ResetPalette({{kFelt, Shade::Felt},
                       {kNavy, Shade::Navy},
                       {kCream, Shade::Cream},
                       {kMaroon, Shade::Maroon}});
  screen.DrawSprite(LoadRecord(services, page + 1), {});
  CentredText(screen, kPages[page].title, 1, {Yellow, kMaroon});
  kPages[page].write(services, event);
}

}  // namespace krav::status
