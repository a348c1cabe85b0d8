/*
 * Lays drawings out in rows and writes them to one PNG over a plain backdrop. WriteContactSheet
 * settles the zoom, and LayOut gives each drawing a rectangle in the order of the list, so that
 * place i belongs to drawing i. Each drawing then becomes a Frame of indexes and colours, which is
 * scaled straight into its place among the sheet's pixels.
 */
#include "packer/contact_sheet.h"

#include <cmath>

#include "platform/scaler.h"
#include "screenshot/screenshot.h"

namespace krav::packer {
namespace {

constexpr int kGap = 8;
constexpr int kSheetWidth = 1700;
constexpr int kLargestZoom = 8;
constexpr std::uint32_t kBackdrop = 0x37474F;

struct Layout {
  std::vector<Rect> places;
  Size size;
};

Layout LayOut(const std::vector<Drawing>& drawings, int zoom) {
  Layout layout;
  Point at = {kGap, kGap};
  for (const Drawing& drawing : drawings) {
    const Size own = drawing.picture.size();
    // Pixels are taller than wide: at a zoom of 1, 100 rows become 137 for the table screen and
    // 120 otherwise.
    const double tallness = drawing.forTableScreen ? 480.0 / 350 : 1.2;
    const Size size = {own.width * zoom,
                       static_cast<int>(std::lround(own.height * zoom * tallness))};
    // The first picture of a row stays even if it is too wide, or it would leave an empty row
    // behind. The sheet's height so far already includes the gap below the tallest picture.
    if (at.x > kGap && at.x + size.width > kSheetWidth) at = {kGap, layout.size.height};
    layout.places.push_back(Rect::At(at, size));
    at.x += size.width + kGap;
    layout.size = {std::max(layout.size.width, at.x),
                   std::max(layout.size.height, at.y + size.height + kGap)};
  }
  return layout;
}

int FittingZoom(const std::vector<Drawing>& drawings) {
  for (int zoom = kLargestZoom; zoom > 1; --zoom) {
    const Size size = LayOut(drawings, zoom).size;
    if (size.width <= kSheetWidth && size.height <= kSheetWidth * 2 / 3) return zoom;
  }
  // Taken without a check, so a large set of pictures may outgrow the limits.
  return 1;
}

Frame FrameOf(const Drawing& drawing) {
  const Picture& picture = drawing.picture;
  Frame frame = {picture.size(), picture.indexes()};
  for (std::size_t i = 0; i < frame.rgb.size(); ++i) frame.rgb[i] = drawing.paints[i].value_or(0);
  // No opaque pixel has this index, so changing its colour affects the clear pixels alone.
  if (picture.transparent) frame.rgb[static_cast<int>(*picture.transparent)] = kBackdrop;
  return frame;
}

}  // namespace

void WriteContactSheet(const std::filesystem::path& file, const std::vector<Drawing>& drawings,
                       int zoom) {
  const auto [places, size] = LayOut(drawings, zoom > 0 ? zoom : FittingZoom(drawings));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height, kBackdrop);
  for (std::size_t i = 0; i < drawings.size(); ++i) {
    const Frame frame = FrameOf(drawings[i]);
    std::uint32_t* corner = &pixels[places[i].top * size.width + places[i].left];
    ScaleFrame(frame, 0, frame.size.height - 1, places[i].size(), corner, size.width);
  }
  WritePng(file, size, pixels);
}

}  // namespace krav::packer
