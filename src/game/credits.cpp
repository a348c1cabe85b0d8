/*
 * Shows a fixed page of credits over the menu's backdrop and leaves it there until a click. The
 * page is a table of texts, each with its own cell and colour, so changing the credits means
 * changing the table and not the drawing.
 */
#include "game/credits.h"

#include "game/menu_screen.h"

namespace krav::game {
namespace {

constexpr Colour kRole = Colour::White;
constexpr Colour kName = kCream;
constexpr Colour kRemark = Colour::LightGrey;

// The texts are views, which is fine for the literals below, as those last as long as the program.
struct Credit {
  Cell at;
  Colour colour;
  std::string_view text;
};

// Cells are row and then column, so the entries form two columns of text, at 10 and 45. Nothing
// wraps or moves: a text in the left column has to end before 45, and rows have to stay on the
// plaque, whose size is fixed below.
constexpr Credit kCredits[] = {
    {{9, 10}, kRole, "PROGRAMMING"},
    {{11, 10}, kName, "The Vorell Night Shift"},
    {{13, 10}, kRole, "MUSIC"},
    {{15, 10}, kName, "The Sandcrest Lounge Trio"},
    {{17, 10}, kRole, "GRAPHICS"},
    {{19, 10}, kName, "The Sixteen Crayons"},
    {{21, 10}, kName, "Dither & Daughters"},
    {{24, 10}, kRole, "TECHNICAL CONSULTANTS"},
    {{26, 10}, kName, "George, Charles and Sally"},
    {{28, 10}, kRemark, "Shuffling and dealing"},
    {{31, 10}, kName, "Xavier, the brush"},
    {{33, 10}, kRemark, "Card room manners"},

    {{9, 45}, kRole, "EXPERT POKER CONSULTANTS"},
    {{11, 45}, kName, "Barnet Tillman"},
    {{13, 45}, kRemark, "No Limit Texas Hold'em"},
    {{16, 45}, kName, "Morris Pelligrew"},
    {{18, 45}, kRemark, "Seven Stud and Texas Hold'em"},
    {{21, 45}, kName, "Hal Dernaway"},
    {{23, 45}, kRemark, "Omaha Hold'em"},
    {{27, 45}, kRole, "SPECIAL THANKS TO"},
    {{29, 45}, kName, "Uncle Harry"},
    {{31, 45}, kRemark, "who wired the money"},
    {{33, 45}, kRemark, "and never asked what for"},
};

}  // namespace

void CreditsScreen(Services& services) {
  DrawBackdrop(services);
  // Painted after the backdrop and before the texts, which would otherwise be covered.
  DrawPlaque(services.screen, {44, 50, 595, 279});
  for (const Credit& credit : kCredits) {
    services.screen.TextAtCell(credit.text, credit.at, {credit.colour, kNavy});
  }
  services.input.WaitClick();
}

}  // namespace krav::game
