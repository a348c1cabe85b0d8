/*
 * Draws the record book's three views on top of pictures from the "ledger" archive. Each view
 * starts from a full interior picture, the cover or the blank pages, and then writes its text over
 * it in cell rows and columns. The index fills the left page with the title and the player's name
 * and the right page with the entries. An entry's page puts its illustration on the left and its
 * heading and figures on the right, using the figures that the caller has worked out.
 */
#include "records/vok/pages.h"

#include <algorithm>

#include "common/dialogs/interior.h"
#include "common/text/layout.h"
#include "common/text/money_text.h"

namespace krav::vok {
namespace {

// The records of "ledger". The illustrations follow in the order of the index.
constexpr int kCoverRecord = 1;
constexpr int kBlankPagesRecord = 2;
constexpr int kFirstIllustrationRecord = 3;
constexpr Point kIllustrationAt = {68, 76};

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
    {12, "Dravic's Sandcrest Hotel & Casino", Colour::Brown},
    {13, "One Busted Flush Boulevard", Colour::Brown},
    {14, "Las Vegas, Nevada", Colour::Brown},
    {16, "Front desk: dial ACE-HIGH", Colour::Brown},
    {17, "Poker room: dial FULL-HOUSE", Colour::Brown},
    {23, "LIFETIME GAMING STATISTICS", Colour::Black},
    {26, "for", Colour::Black},
};

constexpr Ink OnPaper(Colour colour) { return {colour, Colour::White}; }

// The four suits between two rules.
void DrawOrnament(Screen& screen, int row, int middle) {
  constexpr Ink kInk = OnPaper(Colour::LightGrey);
  constexpr std::string_view kSuits = " \x06 \x03 \x05 \x04 ";
  const Point centre = Cell{row, middle}.topLeft() + Point{0, 3};
  // One line of 192 pixels runs through the middle of the row, and the suits are written over it
  // afterwards. Drawn the other way round, the line would cross them.
  screen.Line(centre - Point{96, 0}, centre + Point{96, 0}, kInk.foreground);
  TextAround(screen, kSuits, centre - Point{0, 3}, kInk);
}

Picture LoadLedger(Services& services, int record) {
  return ImageArchive(services.files, "ledger").Load(record);
}

void DrawIllustration(Services& services, const Entry& entry) {
  // The place in kIndex picks the picture, so names there must be unique and the entry must come
  // from it. OMAHA stands at 5, which gives record 3 + 5 = 8.
  const auto place = std::ranges::find(kIndex, entry.name, &Entry::name) - std::begin(kIndex);
  services.screen.DrawSprite(
      LoadLedger(services, kFirstIllustrationRecord + static_cast<int>(place)), kIllustrationAt);
}

// A name of up to 34 columns takes one row. A longer one is split before the last name, which goes
// two rows down.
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
    // Cuts off the last name and the one character before it, so it relies on the full name ending
    // in just those. With 36 characters and a last name of 15, the first 20 remain.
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
  // Overprints the black LOST of the label in red, four columns in, so it must follow the label.
  // Every label passed here has to begin with "WON/LOST".
  screen.TextAtCell("LOST", {row, kLabelColumn + TextLength("WON/")}, OnPaper(Colour::Red));
  // Without an amount the label still stands, with nothing beside it.
  if (!amount) return;
  screen.TextAtCell(FormatMoney(std::abs(*amount)), {row, kFigureColumn},
                    OnPaper(lost ? Colour::Red : Colour::Black));
}

}  // namespace

void DrawCover(Services& services) {
  constexpr int kMiddle = 61;
  DrawInterior(services.screen, LoadLedger(services, kCoverRecord));
  CentredText(services.screen, "R E C O R D S ", 9, OnPaper(Colour::Black), kMiddle);
}

void DrawIndex(Services& services, const PlayerRecord& player) {
  Screen& screen = services.screen;
  DrawInterior(screen, LoadLedger(services, kBlankPagesRecord));
  for (const TitleLine& line : kTitlePage) {
    CentredText(screen, line.text, line.row, OnPaper(line.colour), kLeftMiddle);
  }
  for (const int row : {9, 20}) DrawOrnament(screen, row, kLeftMiddle);
  DrawPlayerName(screen, player);

  DrawHeading(screen, "I N D E X");
  for (const Entry& entry : kIndex) screen.TextAtCell(entry.name, entry.at, OnPaper(Colour::Black));
}

void DrawEntry(Services& services, const Entry& entry, const Figures& figures) {
  Screen& screen = services.screen;
  DrawInterior(screen, LoadLedger(services, kBlankPagesRecord));
  DrawIllustration(services, entry);
  // The aside is shown only when there is no subtitle; a subtitle moves the name up to row 3 and
  // takes row 4 itself.
  if (entry.subtitle.empty()) {
    DrawHeading(screen, std::string(entry.name).append(entry.aside));
  } else {
    DrawHeading(screen, entry.name, 3);
    DrawHeading(screen, entry.subtitle, 4);
  }
  // The sign comes from the total and colours the rate too. A loss of 3 over 10 hours gives a rate
  // that rounds to 0, and it is still red.
  const bool lost = figures.wonLost < 0;
  DrawMoneyLine(screen, 10, "WON/LOST         : ", figures.wonLost, lost);
  DrawOrnament(screen, 21, kRightMiddle);
  // This entry runs across games counted in hours and games counted in entries, so their sum has
  // no unit to show and no rate is given.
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
