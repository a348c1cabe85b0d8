// A rectangle of pixels: a page of the screen, a piece taken from one, or a picture from the disc.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "services/palette.h"

namespace krav {

class Picture {
 public:
  Picture() = default;
  explicit Picture(Size size, Colour fill = Colour::Black)
      : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, fill) {}

  Size size() const { return size_; }
  Rect bounds() const { return Rect::At({0, 0}, size_); }

  Colour operator[](Point p) const { return pixels_[p.y * size_.width + p.x]; }
  Colour& operator[](Point p) { return pixels_[p.y * size_.width + p.x]; }
  std::span<const Colour> pixels() const { return pixels_; }
  std::span<Colour> pixels() { return pixels_; }
  // The same pixels as plain numbers, for a Frame.
  std::span<const std::uint8_t> indexes() const {
    return {reinterpret_cast<const std::uint8_t*>(pixels_.data()), pixels_.size()};
  }

  // The attribute that stands for "nothing here" in a sprite.
  std::optional<Colour> transparent;
  // For a picture from the disc: its file, and its record, which is 0 outside an archive.
  std::string name;
  int record = 0;

 private:
  Size size_;
  std::vector<Colour> pixels_;
};

}  // namespace krav
