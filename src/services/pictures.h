// Pictures from the disc. One that is missing or damaged ends the run with a FatalError.
#pragma once

#include <string>
#include <string_view>

#include "services/files.h"
#include "services/picture.h"

namespace krav {

// A file of equal-sized records, one picture in each.
class ImageArchive {
 public:
  // What is said when the archive cannot be opened or a record cannot be read. The file is named
  // after it.
  struct Complaints {
    std::string_view open;
    std::string_view read;
  };
  static constexpr Complaints kUsualComplaints = {"Error opening image file",
                                                  "Error READING image file"};

  ImageArchive(const Files& files, std::string_view stem, Complaints complaints = kUsualComplaints);

  // Records are counted from 1. A single picture is read as the whole of its file.
  static constexpr int kWholeFile = 0;
  Picture Load(int record) const;

 private:
  std::string stem_;
  std::string hostName_;
  std::string_view readComplaint_;
  std::string bytes_;
};

Picture LoadImage(const Files& files, std::string_view stem);

}  // namespace krav
