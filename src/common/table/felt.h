// The empty table, seen from the player's chair.
#pragma once

#include "services/services.h"

namespace krav {

constexpr Colour kFelt = Colour::Green;
// For what is written on the rail.
constexpr Ink kRailInk = {Colour::Black, Colour::Red};
constexpr int kRailRow = 42;

// The attribute that a table gives up for the dark wood of its rim.
constexpr Colour kRingTableRim = Colour::LightGreen;
constexpr Colour kTournamentRim = Colour::LightMagenta;

// Sets the table's mode and palette too.
void DrawTable(Screen& screen, Colour rim);
void DrawDealersTray(Screen& screen);

inline void ClearToFelt(Screen& screen, Rect area) { screen.FillBox(area, kFelt); }

void DrawDealerButton(Services& services, Point at);

}  // namespace krav
