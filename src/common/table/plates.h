// The yellow plates on which a table shows its words and amounts.
#pragma once

#include <string_view>

#include "services/services.h"

namespace krav {

constexpr Ink kPlateInk = {Colour::Brown, Colour::Yellow};

// A plate without words, and the shadow it casts.
void DrawBlankPlate(Screen& screen, Rect face, Rect shadow);
// `at` is where the text starts. Its zeros are written as the letter O.
void DrawPlate(Screen& screen, std::string_view text, Point at);
// All that it covers, shadow included.
Rect PlateArea(std::string_view text, Point at);

// Where a text starts on a plate over a seat's cards. On the right of the table it grows leftwards.
Point PlateSpot(Point cardSpot, std::string_view text, bool growsLeft);

// A plate in the middle of the screen, until the player clicks.
void ShowBanner(Services& services, std::string_view text);

}  // namespace krav
