/*
 * Draws on pictures, with each primitive keeping inside the canvas. Fill and Copy clip a rectangle
 * once and then work on whole rows, Line and Plot test pixel by pixel, and both ellipses are made
 * of one-row fills. Rectangles include their right and bottom edges.
 */
#include "services/raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace krav::raster {
namespace {

// Of an ellipse, so many rows from its centre. Beyond its last row it is -1.
int HalfWidth(int radiusX, int radiusY, int rows) {
  if (rows > radiusY) return -1;
  // The added halves keep the last row from shrinking to a point: with both radii 10, row 10 still
  // reaches 3 pixels to each side. They also avoid dividing by zero for a radius of 0.
  const double height = rows / (radiusY + 0.5);
  return static_cast<int>((radiusX + 0.5) * std::sqrt(1 - height * height));
}

}  // namespace

void Plot(Picture& canvas, Point at, Colour colour) {
  if (canvas.bounds().contains(at)) canvas[at] = colour;
}

void Line(Picture& canvas, Point from, Point to, Colour colour) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const Point step = {from.x < to.x ? 1 : -1, from.y < to.y ? 1 : -1};
  // Bresenham's method. Both tests below use the same `twice`, so one step may move diagonally:
  // {0, 0} to {4, 2} passes {1, 1}, {2, 1} and {3, 2}.
  int error = dx + dy;
  for (Point at = from; at != to;) {
    Plot(canvas, at, colour);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += step.x;
    }
    if (twice <= dx) {
      error += dx;
      at.y += step.y;
    }
  }
  Plot(canvas, to, colour);
}

void Fill(Picture& canvas, Rect box, Colour colour) {
  const Rect area = box.clippedTo(canvas.bounds());
  if (area.empty()) return;
  for (int y = area.top; y <= area.bottom; ++y) {
    // Works because a Colour is a single byte.
    std::memset(&canvas[{area.left, y}], static_cast<int>(colour), area.width());
  }
}

void Ellipse(Picture& canvas, Point centre, int radiusX, int radiusY, Colour colour) {
  for (int dy = -radiusY; dy <= radiusY; ++dy) {
    const int outer = HalfWidth(radiusX, radiusY, std::abs(dy));
    // Each row starts one pixel beyond the end of the next row outwards, which closes the outline.
    // With both radii 10, row 10 covers 0 to 3 and row 9 covers 4 to 5. The minimum keeps one
    // pixel where two rows are equally wide.
    const int inner = std::min(outer, HalfWidth(radiusX, radiusY, std::abs(dy) + 1) + 1);
    Fill(canvas, Rect{-outer, dy, -inner, dy} + centre, colour);
    Fill(canvas, Rect{inner, dy, outer, dy} + centre, colour);
  }
}

void FillEllipse(Picture& canvas, Point centre, int radiusX, int radiusY, Colour colour) {
  for (int dy = -radiusY; dy <= radiusY; ++dy) {
    const int outer = HalfWidth(radiusX, radiusY, std::abs(dy));
    Fill(canvas, Rect{-outer, dy, outer, dy} + centre, colour);
  }
}

void Flood(Picture& canvas, Point from, Colour fill, Colour border) {
  // The flood runs over pixels that already have the fill colour, so it must mark its own way.
  Picture reached(canvas.size());
  // A list instead of recursion, so a large area cannot exhaust the call stack. A pixel may be
  // listed several times; the test on `reached` drops the repeats.
  std::vector<Point> edge = {from};
  while (!edge.empty()) {
    const Point at = edge.back();
    edge.pop_back();
    if (!canvas.bounds().contains(at) || reached[at] == Colour::White || canvas[at] == border) {
      continue;
    }
    reached[at] = Colour::White;
    canvas[at] = fill;
    // No diagonal steps, so a border whose pixels touch only at their corners still holds.
    for (const Point step : {Point{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) edge.push_back(at + step);
  }
}

// Uses memcpy, so the source must not be an overlapping part of the canvas.
void Copy(Picture& canvas, const Picture& source, Point at) {
  const Rect area = Rect::At(at, source.size()).clippedTo(canvas.bounds());
  if (area.empty()) return;
  for (int y = area.top; y <= area.bottom; ++y) {
    // Skips what was clipped on the left and at the top: with at.x at -5 the row starts from
    // source column 5.
    const Colour* row = &source.pixels()[(y - at.y) * source.size().width + area.left - at.x];
    std::memcpy(&canvas[{area.left, y}], row, area.width());
  }
}

Picture CutOut(const Picture& source, Rect area) {
  Picture piece(area.size());
  piece.transparent = source.transparent;
  // The negative offset brings the area's corner to {0, 0}.
  Copy(piece, source, Point{} - area.topLeft());
  return piece;
}

}  // namespace krav::raster
