// The hands of a clock or a watch whose face is part of a picture.
#pragma once

#include <string_view>

#include "services/clock.h"
#include "services/screen.h"

namespace krav {

// The pen strokes of each hand as it points to twelve.
struct ClockHands {
  std::string_view hour;
  std::string_view minute;
};

void DrawClockHands(Screen& screen, Point centre, ClockHands hands, TimeOfDay time);

}  // namespace krav
