/*
 * Runs a string of pen strokes on a picture. StrokeReader strips the text down to letters and
 * numbers, and DrawStrokes takes one stroke after another from it, keeping the position and the
 * colour in its own copy of the pen. Destination works out where a stroke ends, and Turned rotates
 * its offset on the way.
 */
#include "services/pen.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "platform/ascii.h"
#include "services/raster.h"

namespace krav {
namespace {

constexpr std::string_view kDirectionLetters = "udlrefgh";
constexpr Point kDirections[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0},
                                 {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

class StrokeReader {
 public:
  explicit StrokeReader(std::string_view strokes) : text_(LowerCase(strokes)) {
    std::erase(text_, ' ');
  }

  bool done() const { return next_ == text_.size(); }
  bool atSign() const { return text_[next_] == '+' || text_[next_] == '-'; }
  char Letter() { return done() ? '\0' : text_[next_++]; }

  bool Skip(char expected) {
    // At the end of the text this reads the string's terminating zero, which matches no stroke.
    if (text_[next_] != expected) return false;
    ++next_;
    return true;
  }

  // The plus is skipped by hand because from_chars accepts only a minus. Without digits nothing
  // more is consumed and `otherwise` stands, so a bare "u" goes up by 1.
  int Number(int otherwise = 0) {
    Skip(',');
    Skip('+');
    int number = otherwise;
    next_ = std::from_chars(&text_[next_], &text_[text_.size()], number).ptr - text_.data();
    return number;
  }

  Colour Attribute() { return static_cast<Colour>(Number() & 15); }

 private:
  std::string text_;
  std::size_t next_ = 0;
};

// Y grows downwards, hence the signs. At 90 degrees an offset of {10, 0} becomes {0, -10}, or {0,
// -5} with an aspect of 0.5.
Point Turned(Point offset, const Pen& pen) {
  const double angle = pen.turn * std::numbers::pi / 180;
  const double x = offset.x * std::cos(angle) + offset.y * std::sin(angle) / pen.aspect;
  const double y = offset.y * std::cos(angle) - offset.x * std::sin(angle) * pen.aspect;
  return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

Point Destination(char letter, StrokeReader& reader, const Pen& pen) {
  if (letter == 'm') {
    // Asked before Number consumes the sign. Only X decides: "m+5,3" is an offset, "m5,+3" a
    // point, and points are not turned.
    const bool relative = reader.atSign();
    const Point given = {reader.Number(), reader.Number()};
    return relative ? pen.at + Turned(given, pen) : given;
  }
  const std::size_t direction = kDirectionLetters.find(letter);
  if (direction == std::string_view::npos) throw std::invalid_argument("Unknown pen stroke");
  const int length = reader.Number(1);
  const Point unit = kDirections[direction];
  return pen.at + Turned({unit.x * length, unit.y * length}, pen);
}

}  // namespace

Point DrawStrokes(Picture& canvas, Pen pen, std::string_view strokes) {
  for (StrokeReader reader(strokes); !reader.done();) {
    if (reader.Skip('c')) {
      pen.colour = reader.Attribute();
    } else if (reader.Skip('p')) {
      const Colour fill = reader.Attribute();
      raster::Flood(canvas, pen.at, fill, reader.Attribute());
    } else {
      // The order is fixed: "bn" is understood, while in "nb" the b is taken for the stroke itself
      // and throws.
      const bool lifted = reader.Skip('b');
      const bool goesBack = reader.Skip('n');
      const Point to = Destination(reader.Letter(), reader, pen);
      if (!lifted) raster::Line(canvas, pen.at, to, pen.colour);
      if (!goesBack) pen.at = to;
    }
  }
  return pen.at;
}

}  // namespace krav
