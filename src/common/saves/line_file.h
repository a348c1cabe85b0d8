// The game's text files: one value to a line. A number is written with a blank or a minus sign in
// front and a blank behind, and every line ends with a carriage return and a line feed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/files.h"

namespace krav {

// Whatever is wrong with the file is thrown as a FatalError that names it and the line.
class LineReader {
 public:
  LineReader(const Files& files, std::string path);

  std::string Text();
  template <typename Number>
  Number Whole(Number low, Number high) {
    return static_cast<Number>(WholeNumber(low, high));
  }
  bool Flag() { return Whole(0, 1) == 1; }
  double Fraction(double low, double high);
  // Whether only blank lines are left.
  bool AtEnd() const;
  // Only blank lines may be left.
  void ExpectEnd();

  // For a fault that the caller finds in the line just read.
  FatalError Damaged(std::string_view reason) const;

 private:
  std::int64_t WholeNumber(std::int64_t low, std::int64_t high);

  const Files& files_;
  std::string path_;
  std::vector<std::string> lines_;
  std::size_t read_ = 0;
};

class LineWriter {
 public:
  LineWriter& Text(std::string_view text);
  LineWriter& Whole(std::int64_t number);
  LineWriter& Flag(bool flag) { return Whole(flag ? 1 : 0); }
  LineWriter& Fraction(double number);

  void Save(Files& files, std::string_view path) const { files.WriteFile(path, bytes_); }
  // For a file kept up to date at every move: see Files::KeepFile.
  void Keep(Files& files, std::string_view path) const { files.KeepFile(path, bytes_); }

 private:
  LineWriter& Number(std::string_view digits);

  std::string bytes_;
};

}  // namespace krav
