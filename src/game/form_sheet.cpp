/*
 * Holds the layout of the form in one table, kLines, and derives from it where labels and values
 * are drawn and which field a click belongs to. The blank form goes down first, since its sheet
 * would cover the fields. After that a field can be redrawn by itself, because DrawValue repaints
 * the whole box before writing the text.
 */
#include "game/form_sheet.h"

#include "common/dialogs/button.h"
#include "common/text/layout.h"
#include "game/menu_screen.h"

namespace krav::game {
namespace {

constexpr Colour kPaper = Colour::LightGrey;
constexpr Rect kSheet = {0, 0, 319, 239};
constexpr Rect kHelpPanel = {322, 115, 624, 245};
constexpr Cell kHelpAt = {17, 44};
constexpr Point kLogoAt = {328, 40};
constexpr int kSheetMiddle = 21;
constexpr int kPromptRow = 21;
constexpr int kAgeFromX = 150;
constexpr char kCursorBar = '\xB3';

// The rows must stand in the order of Field: LineOf uses the enumerator as an index, and FieldAt
// turns an index back into a Field. Sounds and Voice have no text member, so their pointer stays
// null.
constexpr FormLine kLines[] = {
    {"First Name: ", {5, 14}, 12, &PlayerRecord::firstName},
    {"Last Name : ", {7, 14}, 12, &PlayerRecord::lastName},
    {"Nickname  : ", {9, 14}, 12, &PlayerRecord::nickname},
    {"City      : ", {11, 14}, 15, &PlayerRecord::city},
    {"State     : ", {13, 14}, 15, &PlayerRecord::state},
    {"Sex (M/F) : ", {15, 14}, 1, &PlayerRecord::sex},
    {"Age: ", {15, 25}, 2, &PlayerRecord::age},
    {"Sounds    : ", {17, 14}, 12},
    {"Voice     : ", {19, 14}, 1},
};

constexpr std::string_view kHelp[] = {
    "Sounds: controls the generation",
    "of sound effects only.",
    "Voice: is always played through a",
    "sound board when present.",
    "",
    "Setting Sounds to PC Speaker will",
    "accommodate faster play at the",
    "the tables.  Voice can not be",
    "played loud over the PC Speaker",
    "without unacceptable distortion.",
    "See GETTING THE RIGHT SOUND under",
    "the INSTRUCTIONS menu choice for",
    "more information.",
};

void DrawHelp(Screen& screen) {
  screen.FillBox(kHelpPanel, kCream);
  screen.FillBox(kHelpPanel.grown(-2), Colour::Red);
  for (Cell at = kHelpAt; const std::string_view line : kHelp) {
    screen.TextAtCell(line, at, {kCream, Colour::Red});
    ++at.row;
  }
}

}  // namespace

const FormLine& LineOf(Field field) { return kLines[static_cast<int>(field)]; }

std::optional<Field> FieldAt(Point at) {
  for (int index = 0; index < std::ssize(kLines); ++index) {
    // The band begins half a cell above the text and is two cells high. As the lines lie two rows
    // apart, the bands meet without gaps.
    const int top = kLines[index].valueAt.topLeft().y - kCellSize / 2;
    if (!Rect::At({kSheet.left, top}, {kSheet.width(), 2 * kCellSize}).contains(at)) continue;
    const Field field{index};
    // Sex and Age share row 15, so the search stops at Sex, and the x position tells the two
    // apart.
    return field == Field::Sex && at.x > kAgeFromX ? Field::Age : field;
  }
  return std::nullopt;
}

void DrawBlankForm(Services& services) {
  Screen& screen = services.screen;
  DrawBackdrop(services, kLogoAt);
  DrawHelp(screen);
  screen.FillBox(kSheet + Point{2, 2}, Colour::Black);
  screen.FramedBox(kSheet, kPaper, Colour::White);
  CentredText(screen, "PLAYER REGISTRATION FORM", 3, {kNavy, kPaper}, kSheetMiddle);
  DrawButton(screen, kOkButton, "OK", 88);
  DrawButton(screen, kCancelButton, "CANCEL", 200);
  CentredText(screen, "Please fill out this form completely", 28, {Colour::DarkGrey, kPaper},
              kSheetMiddle);
}

void DrawLabel(Screen& screen, Field field) {
  const FormLine& line = LineOf(field);
  // Set so that the label ends just before the value: twelve characters before column 14 start at
  // column 2.
  screen.TextAtCell(line.label, {line.valueAt.row, line.valueAt.column - TextLength(line.label)},
                    {Colour::DarkGrey, kPaper});
}

void DrawValue(Screen& screen, Field field, std::string_view value, Cursor cursor) {
  const FormLine& line = LineOf(field);
  const bool here = cursor == Cursor::Here;
  const Colour fill = here ? Colour::White : kPaper;
  // One cell more than the limit leaves room for the cursor bar after a full entry.
  const Rect well =
      Rect::At(line.valueAt.topLeft(), {(line.limit + 1) * kCellSize, kCellSize}).grown(2);
  screen.FramedBox(well, fill, Colour::White);
  screen.Line(well.topLeft(), {well.right, well.top}, Colour::DarkGrey);
  screen.Line(well.topLeft(), {well.left, well.bottom}, Colour::DarkGrey);
  std::string text(value.substr(0, line.limit));
  if (here) text += kCursorBar;
  screen.TextAtCell(text, line.valueAt, {Colour::Black, fill});
}

void ShowFieldPrompt(Screen& screen, std::string_view prompt) {
  // Clearing 38 cells first lets a short or empty prompt replace a long one.
  screen.FillBox(Rect::At(Cell{kPromptRow, 2}.topLeft(), {38 * kCellSize, kCellSize}), kPaper);
  CentredText(screen, prompt, kPromptRow, {Colour::Black, kPaper}, kSheetMiddle);
}

}  // namespace krav::game
