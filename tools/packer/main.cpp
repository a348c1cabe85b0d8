// krav-pack: turns SVG sources into the game's pictures and archives, or into a preview.
#include <CLI/CLI.hpp>

#include <set>

#include "packer/contact_sheet.h"
#include "packer/drawing.h"
#include "platform/fatal_error.h"
#include "platform/host_files.h"
#include "services/picture_format.h"

namespace krav::packer {
namespace {

namespace fs = std::filesystem;

std::vector<Drawing> DrawAll(const std::vector<fs::path>& sources, const fs::path& assets) {
  const Studio studio(assets);
  const Palettes palettes(assets / "pictures/palettes.txt");
  std::vector<Drawing> drawings;
  for (const fs::path& source : sources) {
    // The set sorts the files, since a folder lists them in no particular order. The drawings, and
    // so the preview, then come out in the same order each time. Folders are read one level deep.
    std::set<fs::path> files = {source};
    if (fs::is_directory(source)) files = {fs::directory_iterator(source), {}};
    for (const fs::path& file : files) {
      std::ranges::move(DrawSource(file, studio, palettes), std::back_inserter(drawings));
    }
  }
  return drawings;
}

// A record that nobody has drawn holds an empty picture.
std::string Archive(const std::vector<Drawing>& drawings, std::size_t recordSize) {
  // Sorted by number, so the order in which the sources were named does not affect the archive.
  std::map<int, std::string> records;
  for (const Drawing& drawing : drawings) {
    const int record = drawing.picture.record;
    const std::string bytes = EncodePicture(drawing.picture);
    const std::string name = drawing.source.string() + ", record " + std::to_string(record);
    // Checked here because the resize below would silently cut a longer record short.
    if (bytes.size() > recordSize) {
      throw FatalError(name + ": " + std::to_string(bytes.size()) +
                       " bytes do not fit a record of " + std::to_string(recordSize));
    }
    // Refuses drawings without a number, which have 0, as well as a second drawing with the same
    // number.
    if (record < 1 || !records.emplace(record, bytes).second) {
      throw FatalError(name + ": every picture of an archive needs a number of its own");
    }
  }
  std::string archive;
  // Runs up to the highest number drawn, filling gaps on the way. There must be at least one
  // record, which Pack makes sure of.
  for (int record = 1; record <= records.rbegin()->first; ++record) {
    archive += records.contains(record) ? records[record] : EncodePicture({});
    // Pads with zero bytes, so that each record starts at a multiple of the record size: with
    // 2,000 bytes a record, the third ends at 6,000.
    archive.resize(record * recordSize);
  }
  return archive;
}

void Pack(const fs::path& output, const std::vector<Drawing>& drawings) {
  // The output's name without its extension decides what is written. A size of 0 means a single
  // picture, and any other an archive.
  const std::size_t recordSize = RecordSize(output.stem().string());
  if (drawings.empty() || (recordSize == 0 && drawings.size() > 1)) {
    throw FatalError(output.string() + " is no archive and takes one picture");
  }
  WriteHostFile(
      output, recordSize > 0 ? Archive(drawings, recordSize) : EncodePicture(drawings[0].picture));
}

}  // namespace
}  // namespace krav::packer

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> sources;
  std::filesystem::path assets = KRAV_ASSETS;
  std::filesystem::path output;
  std::filesystem::path preview;
  // Stays 0 unless the option is given, as that accepts only 1 to 32, and 0 has the contact sheet
  // choose.
  int zoom = 0;
  CLI::App app("Packs SVG sources into the game's pictures.");
  app.add_option("sources", sources, "SVG files, or folders of them")->required();
  app.add_option("--assets", assets, "Where the fonts, the library and the palettes are");
  app.add_option("--output", output, "The picture or archive to write");
  app.add_option("--preview", preview, "A PNG to write, with all the pictures on it");
  app.add_option("--zoom", zoom, "The preview's magnification")->check(CLI::Range(1, 32));
  // Returns from main by itself on a wrong argument or a call for help.
  CLI11_PARSE(app, argc, argv);

  try {
    // Everything is drawn before anything is written, so a faulty source leaves the earlier output
    // as it was. With neither an output nor a preview, the run only checks that the sources can be
    // drawn.
    const auto drawings = krav::packer::DrawAll(sources, assets);
    if (!output.empty()) krav::packer::Pack(output, drawings);
    if (!preview.empty()) krav::packer::WriteContactSheet(preview, drawings, zoom);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "krav-pack: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
