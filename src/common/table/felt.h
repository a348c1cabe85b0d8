// The empty table, seen from the player's chair.
#pragma once

#include "services/services.h"

namespace krav {

constexpr Colour kFelt = Colour::Green;
// For what is written on the rail.
constexpr Ink kRailInk = {Colour::White, Colour::Red};
constexpr int kRailRow = 42;

// The attribute that a table gives up for the dark wood of its rim.
constexpr Colour kRingTableRim = Colour::LightGreen;
constexpr Colour kTournamentRim = Colour::LightMagenta;

// Sets the table's mode and palette too. The empty table is kept on the back page, and it is from
// there that an area is cleared.
void DrawTable(Services& services, Colour rim, const Picture& felt);
// For a table drawn once: a program that draws it for every hand reads the felt only once.
void DrawTable(Services& services, Colour rim);
Picture LoadFelt(const Services& services);
void ClearToFelt(Screen& screen, Rect area);
// Clears an area, and returns what lay there as a sprite.
Picture LiftFromFelt(Screen& screen, Rect area);

Picture LoadDealerButton(const Services& services);

}  // namespace krav
