// Drawing from a string of pen strokes. Case and blanks do not matter.
//
//   u d l r N   a line of N pixels up, down, left or right
//   e f g h N   the same diagonally: up-right, down-right, down-left, up-left
//   m X,Y       a line to a point, or by an offset if X has a sign
//   b           before any of these: move without drawing
//   n           before any of these: draw, then go back
//   c N         take colour N
//   p N,M       flood from here with colour N up to colour M
#pragma once

#include <string_view>

#include "services/picture.h"

namespace krav {

struct Pen {
  Point at;
  Colour colour = Colour::White;
  int turn = 0;       // degrees anticlockwise
  double aspect = 1;  // a pixel's width over its height, so that turned strokes keep their length
};

// Returns where the pen stops. Throws std::invalid_argument for a stroke it does not know.
Point DrawStrokes(Picture& canvas, Pen pen, std::string_view strokes);

}  // namespace krav
