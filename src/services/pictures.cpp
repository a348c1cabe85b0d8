/*
 * Loads pictures by reading a whole file into memory once and decoding records out of it on
 * request. The constructor reports a file that cannot be read, and Load a record that lies outside
 * the file or does not decode.
 */
#include "services/pictures.h"

#include <cerrno>

#include "platform/ascii.h"
#include "services/picture_format.h"

namespace krav {

// The read complaint is kept as a view, so its text must outlive the archive.
ImageArchive::ImageArchive(const Files& files, std::string_view stem, Complaints complaints)
    : stem_(LowerCase(stem)), readComplaint_(complaints.read) {
  const std::string path = files.ImageFilePath(stem);
  hostName_ = files.HostName(path);
  try {
    bytes_ = files.ReadFile(path);
  } catch (const FileError& error) {
    std::string message =
        std::string(complaints.open) + " " + hostName_ + " " + std::to_string(error.code());
    if (error.code() == ENOENT) message += " " + files.NotInMedia();
    throw FatalError(message);
  }
}

Picture ImageArchive::Load(int record) const {
  // A stem that names no archive has a record size of 0, so a numbered record of it fails to
  // decode.
  const std::size_t size = record == kWholeFile ? bytes_.size() : RecordSize(stem_);
  // Record 2 of "cards" starts at byte 2575. The test for a negative record below matters because
  // the product is unsigned and would wrap.
  const std::size_t offset = record == kWholeFile ? 0 : (record - 1) * size;
  std::optional<Picture> picture;
  if (record >= 0 && offset + size <= bytes_.size()) {
    picture = DecodePicture(std::string_view(bytes_).substr(offset, size));
  }
  if (!picture) {
    const std::string where = record == kWholeFile ? "" : ", record " + std::to_string(record);
    throw FatalError(std::string(readComplaint_) + " " + hostName_ + where);
  }
  picture->name = stem_;
  picture->record = record;
  return std::move(*picture);
}

Picture LoadImage(const Files& files, std::string_view stem) {
  return ImageArchive(files, stem).Load(ImageArchive::kWholeFile);
}

}  // namespace krav
