// The buttons of the amount selector, from its corner.
#pragma once

#include "support/playthrough.h"

namespace krav::selector {

constexpr Point kMinimum = {20, 56};
constexpr Point kMaximum = {56, 56};
constexpr Point kMinus = {85, 56};
constexpr Point kPlus = {106, 56};
constexpr Point kOk = {160, 56};
constexpr Point kCancel = {160, 35};

// Where a button lies on the screen.
inline Point PlaceOf(const Playthrough& game, Point button) { return game.placeOf("amt") + button; }

inline void Press(Playthrough& game, std::initializer_list<Point> buttons) {
  for (const Point button : buttons) game.Click(PlaceOf(game, button));
}

}  // namespace krav::selector
