/*
 * Works out a clip's length from two numbers in the file: the sample rate near the format mark and
 * the sample count in the last page.
 */
#include "platform/clip_length.h"

#include "platform/fatal_error.h"
#include "platform/host_files.h"
#include "platform/little_endian.h"

namespace krav {
namespace {

constexpr std::string_view kPageMark = "OggS";
constexpr std::string_view kFormatMark = "\x01vorbis";
constexpr std::size_t kRateAfterFormatMark = 12;
constexpr std::size_t kPageFlags = 5;
constexpr std::size_t kPageSamples = 6;
constexpr std::size_t kPageHeaderSize = 27;
constexpr char kLastPageFlag = 4;
constexpr std::uint64_t kLongestSeconds = 600;

std::optional<Duration> LengthOf(std::string_view bytes) {
  const std::size_t format = bytes.find(kFormatMark);
  const std::size_t lastPage = bytes.rfind(kPageMark);
  // The first test also ensures that rfind found a page. A missing format mark is npos and so
  // exceeds lastPage. The page header that must fit also covers the rate, which ends 16 bytes
  // after format.
  if (!bytes.starts_with(kPageMark) || format > lastPage ||
      lastPage + kPageHeaderSize > bytes.size() ||
      !(bytes[lastPage + kPageFlags] & kLastPageFlag)) {
    return std::nullopt;
  }
  const auto rate = ReadLittleEndian<std::uint32_t>(bytes, format + kRateAfterFormatMark);
  const auto samples = ReadLittleEndian<std::uint64_t>(bytes, lastPage + kPageSamples);
  // The limit also keeps the multiplication below from overflowing. 88,200 samples at a rate of
  // 44,100 give 2,000,000 microseconds.
  if (rate == 0 || samples / rate > kLongestSeconds) return std::nullopt;
  return Duration(samples * 1'000'000 / rate);
}

}  // namespace

std::optional<Duration> ClipLength(const std::filesystem::path& file) {
  try {
    return LengthOf(ReadHostFile(file));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace krav
