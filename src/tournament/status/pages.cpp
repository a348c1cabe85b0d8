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

constexpr int kTablesInColumn = 6;
constexpr int kPanelLeft = 495;
constexpr int kBarsBottom = 330;

void StartPage(Screen& screen, Colour paper, Colour frame) {
  screen.Clear(paper);
  screen.Box({0, 3, 639, 349}, frame);
}

std::string Figure(int number) { return " " + NumberText(number); }

std::string PlaceText(int place) { return Figure(place) + OrdinalSuffix(place) + " place"; }

// `at` is the centre of its left end.
void DrawTableIcon(Screen& screen, Point at, int number, bool humansOwn) {
  for (const auto& [radius, colour] : {std::pair{21, kTournamentRim}, {19, kFelt}}) {
    screen.FillCircle(at, radius, colour);
    screen.FillCircle(at + Point{50, 0}, radius, colour);
    const int half = colour == kFelt ? 14 : 15;
    screen.FillBox(Rect{0, -half, 50, half} + at, colour);
  }
  screen.TextAtPixel(Figure(number), at + Point{12, -4}, {humansOwn ? White : Black, kFelt});
}

void DrawFieldMap(Screen& screen, const TournamentState& event) {
  for (int table = 0; table < event.tablesInPlay(); ++table) {
    const Point at = {42 + 120 * (table / kTablesInColumn), 45 + 45 * (table % kTablesInColumn)};
    DrawTableIcon(screen, at, table + 1, table + 1 == event.tableNumber);
  }
}

void DrawFiguresPanel(Screen& screen, const TournamentState& event) {
  for (const int bottom : {20, 36, 52, 67, 84, 349})
    screen.Box({kPanelLeft, 3, 639, bottom}, DarkGrey);
  screen.TextAtCell("Tournament Day" + Figure(static_cast<int>(event.stage)), {2, 64}, {Cyan});
  screen.TextAtCell(Figure(event.playersLeft) + " players", {6, 63}, {Red});
  screen.TextAtCell(FormatMoney(event.stacks[kHumanSeat]), {10, 64}, {LightGreen});
  const int fieldTop = kBarsBottom - event.playersLeft;
  screen.FramedBox({565, fieldTop, 580, kBarsBottom}, Red, DarkGrey);
  if (event.handsPlayed == 0) return;

  screen.TextAtCell(Figure(event.handsPlayed) + " Hands played", {4, 63}, {LightGrey});
  if (event.humanIsOut()) return;
  const int standing = EstimateStanding(event);
  screen.TextAtCell(PlaceText(standing), {8, 63}, {White});
  screen.FramedBox({555, fieldTop + standing - 1, 570, kBarsBottom}, White, DarkGrey);
}

std::string LevelLine(int number, Level level) {
  const std::string ante = level.ante > 0 ? FormatMoney(level.ante) : "- ";
  const std::string blinds = FormatMoney(level.bigBlind / 2) + "-" + FormatMoney(level.bigBlind);
  return PaddedLeft(NumberText(number), 3) + PaddedLeft(ante, 13) + PaddedLeft(blinds, 19);
}

}  // namespace

void DrawStandingPage(Screen& screen, const TournamentState& event) {
  StartPage(screen, Black, DarkGrey);
  DrawFieldMap(screen, event);
  DrawFiguresPanel(screen, event);
  CentredText(screen, " STATUS OF WORLD CHAMPIONSHIP EVENT ", 1, {Yellow});
  if (event.humanIsOut()) {
    CentredText(screen, "You finished in" + PlaceText(FinishingPlace(event)), 3, {White});
  }
}

void DrawLevelPage(Screen& screen, const TournamentState& event) {
  StartPage(screen, DarkGrey, LightGrey);
  CentredText(screen, " WORLD CHAMPIONSHIP EVENT ", 1, {Yellow, DarkGrey});
  CentredText(screen, "TEXAS HOLD'EM (NO LIMIT) - $1O,OOO BUY-IN", 3, {White, DarkGrey});
  CentredText(screen, "3O Minutes at Each Level", 4, {LightGrey, DarkGrey});
  screen.TextAtCell("LEVEL       ANTE             BLINDS", {6, 23}, {Yellow, DarkGrey});
  int number = 1;
  for (const Level level : kLevels) {
    screen.TextAtCell(LevelLine(number, level), {6 + 2 * number, 23},
                      {level == event.level() ? White : LightGrey, DarkGrey});
    ++number;
  }
}

void DrawPayoutPage(Screen& screen, const TournamentState&) {
  StartPage(screen, Blue, LightBlue);
  CentredText(screen, " PAYOUT SCHEDULE FOR WORLD CHAMPIONSHIP EVENT ", 1, {Yellow, Blue});
  CentredText(screen, "36 PLACES TO BE PAID AS FOLLOWS", 9, {LightGrey, Blue});
  CentredText(screen, "FIRST PLACE - $1,OOO,OOO", 14, {White, Blue});
  for (const Line& line : kLesserPayouts)
    CentredText(screen, line.text, line.row, {LightGrey, Blue});
}

void DrawRulesPage(Screen& screen, const TournamentState&) {
  StartPage(screen, LightGrey, DarkGrey);
  CentredText(screen, " RULES FOR TEXAS HOLD'EM (NO LIMIT) ", 1, {DarkGrey, LightGrey});
  for (const Line& line : kRules) screen.TextAtCell(line.text, {line.row, 5}, {Black, LightGrey});
}

}  // namespace krav::status
