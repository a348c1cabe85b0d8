// The drawing primitives, on any picture. All of them clip.
#pragma once

#include "services/picture.h"

namespace krav::raster {

void Plot(Picture& canvas, Point at, Colour colour);
void Line(Picture& canvas, Point from, Point to, Colour colour);
void Fill(Picture& canvas, Rect box, Colour colour);
// The outline has no gaps, so it holds a flood.
void Ellipse(Picture& canvas, Point centre, int radiusX, int radiusY, Colour colour);
void FillEllipse(Picture& canvas, Point centre, int radiusX, int radiusY, Colour colour);
void Flood(Picture& canvas, Point from, Colour fill, Colour border);
void Copy(Picture& canvas, const Picture& source, Point at);
// A piece of a picture, transparent where that is. What lies outside it is taken as black.
Picture CutOut(const Picture& source, Rect area);

// Calls `combine(pixel of the canvas, pixel of the source)` wherever the two overlap.
template <typename Combine>
void Overlay(Picture& canvas, const Picture& source, Point at, Combine combine) {
  const Rect area = Rect::At(at, source.size()).clippedTo(canvas.bounds());
  if (area.empty()) return;
  for (int y = area.top; y <= area.bottom; ++y) {
    Colour* under = &canvas[{area.left, y}];
    const Colour* over = &source.pixels()[(y - at.y) * source.size().width + area.left - at.x];
    for (int i = 0; i < area.width(); ++i) under[i] = combine(under[i], over[i]);
  }
}

}  // namespace krav::raster
