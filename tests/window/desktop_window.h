// Another process's window, as the desktop knows it. Xlib's names clash with the game's, so they
// stay behind this header.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/scaler.h"

namespace krav {

class DesktopWindow {
 public:
  // Waits for a window whose title contains `title` to appear, and throws if none does.
  explicit DesktopWindow(std::string_view title);
  ~DesktopWindow();

  // On the desktop: the whole window, and the 4:3 picture between its borders.
  Rect area() const { return area_; }
  Rect picture() const { return FourByThree(area_.size()) + area_.topLeft(); }
  // Of the picture, row by row, as 0xRRGGBB.
  std::vector<std::uint32_t> Pixels() const;
  // As a user does by dragging it to the desktop's corner and then dragging its own.
  void Resize(Size size);
  // As a window manager does when the close button is pressed.
  void AskToClose() const;

 private:
  struct Connection;

  bool Find(std::string_view title);

  std::unique_ptr<Connection> x_;
  Rect area_;
};

}  // namespace krav
