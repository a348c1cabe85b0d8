/*
 * Turns a text file into checked values one line at a time, and builds such a file in memory. The
 * reader loads all lines on construction, and every typed read then passes through Text, whose
 * count of lines taken also gives error messages their line number. The writer only gathers bytes
 * until Save or Keep hands them over.
 */
#include "common/saves/line_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/text/lines.h"
#include "platform/ascii.h"

namespace krav {

LineReader::LineReader(const Files& files, std::string path)
    : files_(files), path_(std::move(path)), lines_(SplitLines(files.ReadFile(path_))) {}

std::string LineReader::Text() {
  if (++read_ > lines_.size()) throw Damaged("is missing");
  return std::string(Trimmed(lines_[read_ - 1]));
}

double LineReader::Fraction(double low, double high) {
  const std::string text = Text();
  const char* last = text.data() + text.size();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // from_chars stops at the first character it cannot use, and it accepts inf and nan, so the
  // error code alone is not enough.
  if (error != std::errc() || end != last || !std::isfinite(number)) {
    throw Damaged("is not a number");
  }
  if (number < low || number > high) throw Damaged("is out of range");
  return number;
}

std::int64_t LineReader::WholeNumber(std::int64_t low, std::int64_t high) {
  // Up to this size a double holds every whole number exactly, so the cast back loses nothing.
  constexpr double kLargestExact = 0x1p53;
  const double number = Fraction(std::max(static_cast<double>(low), -kLargestExact),
                                 std::min(static_cast<double>(high), kLargestExact));
  if (number != std::floor(number)) throw Damaged("is not a whole number");
  return static_cast<std::int64_t>(number);
}

bool LineReader::AtEnd() const {
  return std::all_of(lines_.begin() + static_cast<std::ptrdiff_t>(read_), lines_.end(),
                     [](const std::string& line) { return Trimmed(line).empty(); });
}

void LineReader::ExpectEnd() {
  while (read_ < lines_.size()) {
    if (!Text().empty()) throw Damaged("should not be there");
  }
}

FatalError LineReader::Damaged(std::string_view reason) const {
  return files_.Damaged(path_, "line " + std::to_string(read_) + " " + std::string(reason));
}

LineWriter& LineWriter::Text(std::string_view text) {
  bytes_.append(text).append("\r\n");
  return *this;
}

LineWriter& LineWriter::Whole(std::int64_t number) { return Number(std::to_string(number)); }

LineWriter& LineWriter::Fraction(double number) {
  char buffer[32];
  std::string digits(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
  // 0.5 is written as .5 and -0.25 as -.25, while a plain 0 has no point and stays.
  if (digits.starts_with("0.") || digits.starts_with("-0.")) digits.erase(digits.find('0'), 1);
  return Number(digits);
}

LineWriter& LineWriter::Number(std::string_view digits) {
  return Text((digits.starts_with('-') ? "" : " ") + std::string(digits) + " ");
}

}  // namespace krav
