// The game's window: 4:3 between black borders, drawn in software, which starts sooner and takes a
// fifth of the memory that an OpenGL renderer would.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/device.h"

namespace krav {

class SdlWindow {
 public:
  SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow();

  // Draws the rows that differ from the last frame.
  void Present(const Frame& frame);
  // Draws all of the last frame again, for a window that was resized or uncovered.
  void Repaint();

  // The pixel of the frame under a point of the window. In the borders it lies off the frame.
  Point FramePoint(Point inWindow) const;
  bool onFrame(Point point) const { return Rect::At({}, shown_.size).contains(point); }
  void MovePointer(Point inFrame);

 private:
  Rect viewport() const;
  Rect Draw(SDL_Surface& surface, int first, int last) const;

  SDL_Window* window_ = nullptr;
  std::vector<std::uint8_t> pixels_;
  Frame shown_;
};

}  // namespace krav
