// The raised grey button of every menu and bar, and how any button looks while it is pressed.
#pragma once

#include <string_view>

#include "services/services.h"

namespace krav {

constexpr int kButtonHeight = 16;

// `labelX` is where the label starts.
void DrawButton(Screen& screen, Rect face, std::string_view label, int labelX);

// Shows an area one pixel right and down for as long as it lives.
class [[nodiscard]] PressedLook {
 public:
  PressedLook(Screen& screen, Rect area);

 private:
  KeptArea kept_;
};

// Shows an area pressed for a moment.
void FlashButton(Services& services, Rect area);

}  // namespace krav
