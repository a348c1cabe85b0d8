#include "records/vok/pages.h"

#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::vok {
namespace {

// The palette shows this attribute as orange while the book is open.
constexpr Colour kOrange = Colour::LightMagenta;
constexpr Colour kLeather = Colour::DarkGrey;

constexpr Rect kOpenBook = {22, 6, 633, 330};
constexpr Rect kCover = {312, 6, 627, 330};
constexpr Rect kCoverLabel = {392, 56, 559, 79};
constexpr Rect kPages = {35, 14, 620, 321};
constexpr int kSpineX = 320;
constexpr int kLeftMiddle = 23;
constexpr int kRightMiddle = 60;
constexpr int kLabelColumn = 45;
constexpr int kFigureColumn = 65;

struct TitleLine {
  int row;
  std::string_view text;
  Colour colour;
};

constexpr TitleLine kTitlePage[] = {
    {4, "T A R R A V E L", Colour::Red},
    {6, "O F   P O K E R", Colour::Red},
    {12, "Dravic's Sandcrest Hotel & Casino", kOrange},
    {13, "One Busted Flush Boulevard", kOrange},
    {14, "Las Vegas, Nevada", kOrange},
    {16, "Front desk: dial ACE-HIGH", kOrange},
    {17, "Poker room: dial FULL-HOUSE", kOrange},
    {23, "LIFETIME GAMING STATISTICS", Colour::Black},
    {26, "for", Colour::Black},
};

constexpr Ink OnPaper(Colour colour) { return {colour, Colour::White}; }

// The four suits between two rules.
void DrawOrnament(Screen& screen, int row, int middle, Ink ink) {
  constexpr std::string_view kSuits = " \x06 \x03 \x05 \x04 ";
  const Point centre = Cell{row, middle}.topLeft() + Point{0, 3};
  screen.Line(centre - Point{96, 0}, centre + Point{96, 0}, ink.foreground);
  TextAround(screen, kSuits, centre - Point{0, 3}, ink);
}

void DrawBlankPages(Screen& screen) {
  screen.Clear();
  screen.SetPalette({{kOrange, Shade::Orange}});
  screen.FillBox(kOpenBook, kLeather);
  for (const int leaf : {3, 2, 1}) {
    const Rect edges = {kPages.left - 2 * leaf, kPages.top + leaf, kPages.right + 2 * leaf,
                        kPages.bottom + leaf};
    screen.FramedBox(edges, Colour::White, Colour::LightGrey);
  }
  screen.FillBox(kPages, Colour::White);
  screen.FillBox({kSpineX - 2, kPages.top, kSpineX + 2, kPages.bottom + 3}, Colour::LightGrey);
  screen.Line({kSpineX, kOpenBook.top}, {kSpineX, kOpenBook.bottom}, kLeather);
}

void DrawPlayerName(Screen& screen, const PlayerRecord& player) {
  constexpr int kNameRow = 29;
  constexpr int kPageColumns = 34;
  const auto write = [&](const std::string& text, int row) {
    CentredText(screen, text, row, OnPaper(Colour::Blue), kLeftMiddle);
  };
  const std::string name = player.fullName();
  if (TextLength(name) <= kPageColumns) {
    write(name, kNameRow);
  } else {
    write(name.substr(0, name.size() - player.lastName.size() - 1), kNameRow);
    write(player.lastName, kNameRow + 2);
  }
}

void DrawHeading(Screen& screen, std::string_view text, int row = 4) {
  CentredText(screen, text, row, OnPaper(Colour::Blue), kRightMiddle);
}

// A loss is an amount in red, like the word LOST of its label.
void DrawMoneyLine(Screen& screen, int row, std::string_view label, std::optional<Money> amount,
                   bool lost) {
  screen.TextAtCell(label, {row, kLabelColumn}, OnPaper(Colour::Black));
  screen.TextAtCell("LOST", {row, kLabelColumn + TextLength("WON/")}, OnPaper(Colour::Red));
  if (!amount) return;
  screen.TextAtCell(FormatMoney(std::abs(*amount)), {row, kFigureColumn},
                    OnPaper(lost ? Colour::Red : Colour::Black));
}

}  // namespace

void DrawCover(Screen& screen) {
  constexpr int kMiddle = 61;
  screen.Clear();
  screen.FramedBox(kCover.grown(-2) + Point{6, 5}, Colour::White, Colour::LightGrey);
  screen.FillBox(kCover, kLeather);
  screen.Line({kSpineX, kCover.top}, {kSpineX, kCover.bottom}, Colour::Black);
  const Rect tooling = {kSpineX + 14, kCover.top + 10, kCover.right - 14, kCover.bottom - 10};
  screen.Box(tooling, Colour::Yellow);
  screen.Box(tooling.grown(-3), Colour::Brown);
  screen.FillBox(kCoverLabel + Point{3, 2}, Colour::Black);
  screen.FillBox(kCoverLabel, Colour::White);
  screen.Box(kCoverLabel.grown(-2), Colour::Brown);
  CentredText(screen, "R E C O R D S ", 9, OnPaper(Colour::Black), kMiddle);
  DrawOrnament(screen, 14, kRightMiddle, {Colour::Yellow, kLeather});
}

void DrawIndex(Screen& screen, const PlayerRecord& player) {
  DrawBlankPages(screen);
  for (const TitleLine& line : kTitlePage) {
    CentredText(screen, line.text, line.row, OnPaper(line.colour), kLeftMiddle);
  }
  for (const int row : {9, 20}) DrawOrnament(screen, row, kLeftMiddle, OnPaper(Colour::LightGrey));
  DrawPlayerName(screen, player);

  DrawHeading(screen, "I N D E X");
  for (const Entry& entry : kIndex) screen.TextAtCell(entry.name, entry.at, OnPaper(Colour::Black));
}

void DrawEntry(Screen& screen, const Entry& entry, const Figures& figures) {
  DrawBlankPages(screen);
  if (entry.subtitle.empty()) {
    DrawHeading(screen, std::string(entry.name).append(entry.aside));
  } else {
    DrawHeading(screen, entry.name, 3);
    DrawHeading(screen, entry.subtitle, 4);
  }
  const bool lost = figures.wonLost < 0;
  DrawMoneyLine(screen, 10, "WON/LOST         : ", figures.wonLost, lost);
  for (const int middle : {kLeftMiddle, kRightMiddle}) {
    DrawOrnament(screen, 21, middle, OnPaper(Colour::LightGrey));
  }
  if (entry.measure == Measure::MoneyOnly) return;

  const bool hours = entry.measure == Measure::Hours;
  screen.TextAtCell(hours ? "TIME (HOURS)     : " : "TIMES ENTERED    : ", {7, kLabelColumn},
                    OnPaper(Colour::Black));
  if (figures.timeOrEntries) {
    screen.TextAtCell(FormatFigure(*figures.timeOrEntries), {7, kFigureColumn},
                      OnPaper(Colour::Black));
  }
  DrawMoneyLine(screen, 13, hours ? "WON/LOST per HOUR: " : "WON/LOST per TIME: ", figures.rate,
                lost);
}

}  // namespace krav::vok
