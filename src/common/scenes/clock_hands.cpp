/*
 * Draws both hands by turning their strokes about the centre, which is plotted last so that it
 * lies on top.
 */
#include "common/scenes/clock_hands.h"

#include "common/text/layout.h"

namespace krav {

void DrawClockHands(Screen& screen, Point centre, ClockHands hands, TimeOfDay time) {
  const auto drawHand = [&](std::string_view strokes, double degreesClockwise) {
    const int turn = static_cast<int>(RoundHalfEven(360 - degreesClockwise));
    screen.DrawStrokes(centre, Colour::Black, strokes, turn);
  };
  // At 3:30 this is 90 + 15 = 105 degrees, which drawHand passes on as a turn of 255.
  drawHand(hands.hour, 30 * (time.hour % 12) + time.minute / 2.0);
  drawHand(hands.minute, 6 * time.minute);
  screen.Plot(centre, Colour::Yellow);
}

}  // namespace krav
