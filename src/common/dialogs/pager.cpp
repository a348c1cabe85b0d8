/*
 * Reads a text, cuts it to its line limit and shows it eighteen lines to a sheet. The lines and
 * the page count are settled once, before the loop; each round redraws the room, the sheets and
 * one page, and TurnPage then waits and names the next. An empty answer from it ends the loop.
 * When the file cannot be read, lines of apology take its place and go through the same drawing.
 */
#include "common/dialogs/pager.h"

#include <algorithm>

#include "common/dialogs/interior.h"
#include "common/text/layout.h"
#include "common/text/lines.h"
#include "common/text/money_text.h"

namespace krav {
namespace {

constexpr std::size_t kLineLength = 57;
constexpr int kLinesPerPage = 18;
constexpr Rect kSheet = {68, 23, 563, 349};
constexpr int kSheetsBeneath = 3;
constexpr Cell kFirstLineAt = {5, 12};
constexpr Cell kPageNumberAt = {42, 60};
constexpr int kFootRuleY = 319;

std::vector<std::string> Apology(std::string_view name, std::string_view reason) {
  std::vector<std::string> lines = {"Sorry, " + std::string(name) + " cannot be read.", ""};
  // DrawPage drops what runs past 57 characters, so a long reason is cut up first: 130 characters
  // give pieces of 57, 57 and 16.
  for (std::size_t at = 0; at < reason.size(); at += kLineLength) {
    lines.emplace_back(reason.substr(at, kLineLength));
  }
  return lines;
}

std::vector<std::string> ReadLines(const Services& services, const PagedText& text) {
  try {
    std::vector<std::string> lines = SplitLines(
        services.files.ReadFile(services.state.programDir + "books\\" + std::string(text.name)));
    // The minimum lets the resize shorten only. A bare maxLines would pad a short text with empty
    // lines and so add blank pages.
    lines.resize(std::min(lines.size(), text.maxLines));
    return lines;
  } catch (const FileError& error) {
    return Apology(text.name, error.what());
  }
}

void DrawSheet(Screen& screen, std::string_view heading) {
  CentredText(screen, heading, 2, {Colour::LightGrey, Colour::Black});
  for (int sheet = kSheetsBeneath; sheet > 0; --sheet) {
    // The deepest sheet comes first, at 9 across and 6 down, then 6 and 4, then 3 and 2, so each
    // overlaps the one before.
    const Rect beneath = kSheet + Point{3 * sheet, 2 * sheet};
    screen.FramedBox(beneath, Colour::LightGrey, Colour::DarkGrey);
  }
  screen.FillBox(kSheet, Colour::White);
  const int margin = kFirstLineAt.topLeft().x - kSheet.left;
  screen.Line({kSheet.left + margin, kFootRuleY}, {kSheet.right - margin, kFootRuleY},
              Colour::LightGrey);
}

void DrawPage(Screen& screen, const std::vector<std::string>& lines, int page) {
  const int first = page * kLinesPerPage;
  const int count = std::min(kLinesPerPage, static_cast<int>(lines.size()) - first);
  for (int line = 0; line < count; ++line) {
    screen.TextAtCell(lines[first + line].substr(0, kLineLength),
                      {kFirstLineAt.row + 2 * line, kFirstLineAt.column},
                      {Colour::Black, Colour::White});
  }
  screen.TextAtCell("Page " + NumberText(page + 1) + " ", kPageNumberAt,
                    {Colour::DarkGrey, Colour::White});
}

}  // namespace

void ShowPagedText(Services& services, const PagedText& text) {
  const std::vector<std::string> lines = ReadLines(services, text);
  // Rounds up: 36 lines make 2 pages, 37 make 3, and none make 0, though the loop still draws a
  // first sheet.
  const int pageCount = (static_cast<int>(lines.size()) + kLinesPerPage - 1) / kLinesPerPage;
  const Picture desk = services.LoadImage("desk");
  std::optional<int> page = 0;
  while (page) {
    DrawInterior(services.screen, desk);
    DrawSheet(services.screen, text.heading);
    DrawPage(services.screen, lines, *page);
    page = TurnPage(services, text.buttons, *page, pageCount);
  }
}

}  // namespace krav
