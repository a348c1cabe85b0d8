/*
 * Keeps the pages of the display, draws on one of them and shows one, which may be the same.
 * Drawing methods get their page from canvas(), which marks the screen as changed when that page
 * is the shown one; palette and page changes set the mark themselves. Nothing reaches the device
 * until Present, which sends a frame only if the mark is set. Shapes are left to the raster
 * functions, after corners are put in order and radii fitted to the pixel shape.
 */
#include "services/screen.h"

#include <algorithm>
#include <cmath>

#include "services/pen.h"
#include "services/raster.h"

namespace krav {
namespace {

constexpr std::string_view kSystemFont =
#include "system_font.inc"
    ;

constexpr Size SizeOf(ScreenMode mode) {
  // In the order of ScreenMode, whose value is the index.
  constexpr Size kSizes[] = {{640, 350}, {320, 200}, {640, 200}};
  return kSizes[static_cast<int>(mode)];
}

// Lets callers give any two opposite corners, while raster::Fill expects them sorted.
Rect Ordered(Rect box) {
  return {std::min(box.left, box.right), std::min(box.top, box.bottom),
          std::max(box.left, box.right), std::max(box.top, box.bottom)};
}

}  // namespace

Screen::Screen(Device& device) : device_(device), font_(kSystemFont) {
  pages_.fill(Picture(SizeOf(mode_)));
}

void Screen::SetMode(ScreenMode mode) {
  // Setting the current mode again changes nothing: pages, cursor and palette all stay.
  if (mode == mode_) return;
  mode_ = mode;
  pages_.fill(Picture(SizeOf(mode)));
  cursorRow_ = 1;
  drawPage_ = shownPage_ = Page::Front;
  // Also marks the screen as changed, so the new black pages get presented.
  ResetPalette();
}

void Screen::ShowPage(Page page) {
  // Or-ed in, so that a change not yet presented is not lost.
  changed_ |= page != shownPage_;
  shownPage_ = page;
}

void Screen::CopyPage(Page from, Page to) {
  // A page is not copied onto itself, because raster::Copy needs separate memory.
  if (from != to) raster::Copy(pages_[static_cast<int>(to)], page(from), {});
  changed_ |= to == shownPage_;
}

void Screen::SetPalette(Shades changes) {
  // Attributes that are not listed keep their shade.
  for (const auto& [attribute, shade] : changes) palette_[static_cast<int>(attribute)] = shade;
  changed_ = true;
}

void Screen::ResetPalette(Shades changes) {
  palette_ = kDefaultPalette;
  SetPalette(changes);
}

void Screen::Clear(Colour colour) {
  FillBox(bounds(), colour);
  cursorRow_ = 1;
}

void Screen::Plot(Point at, Colour colour) { raster::Plot(canvas(), at, colour); }

void Screen::Line(Point from, Point to, Colour colour) { raster::Line(canvas(), from, to, colour); }

void Screen::Box(Rect box, Colour colour) {
  FillBox({box.left, box.top, box.right, box.top}, colour);
  FillBox({box.left, box.bottom, box.right, box.bottom}, colour);
  FillBox({box.left, box.top, box.left, box.bottom}, colour);
  FillBox({box.right, box.top, box.right, box.bottom}, colour);
}

void Screen::FillBox(Rect box, Colour colour) { raster::Fill(canvas(), Ordered(box), colour); }

void Screen::FramedBox(Rect box, Colour fill, Colour frame) {
  FillBox(box, fill);
  Box(box, frame);
}

void Screen::Circle(Point centre, int radius, Colour colour) {
  raster::Ellipse(canvas(), centre, radius, verticalRadius(radius), colour);
}

void Screen::FillCircle(Point centre, int radius, Colour colour) {
  raster::FillEllipse(canvas(), centre, radius, verticalRadius(radius), colour);
}

void Screen::Paint(Point from, Colour fill, Colour border) {
  raster::Flood(canvas(), from, fill, border);
}

Point Screen::DrawStrokes(Point from, Colour colour, std::string_view strokes, int turn) {
  // The qualifier is needed, since the member of the same name hides the free function.
  return krav::DrawStrokes(canvas(), {from, colour, turn, aspect()}, strokes);
}

void Screen::DrawPanel(Cell topLeft, Cell bottomRight, Colour frame, Colour fill, Size frameWidth) {
  const Point from = topLeft.topLeft();
  // The last pixel that belongs to the bottom right cell, as boxes include their edges.
  const Point to = bottomRight.topLeft() + Point{kCellSize - 1, kCellSize - 1};
  FillBox({from.x, from.y, to.x, to.y}, frame);
  FillBox({from.x + frameWidth.width, from.y + frameWidth.height, to.x - frameWidth.width,
           to.y - frameWidth.height},
          fill);
}

Picture Screen::ScreenToBuffer(Rect area) const {
  return raster::CutOut(page(drawPage_), Ordered(area));
}

// Takes over the buffer of a page that was handed back, if there is one, to save an allocation.
// Its old content and size do not matter, as the assignment replaces both.
Picture Screen::KeepWholePage() {
  Picture kept;
  if (!spareWholePages_.empty()) {
    kept = std::move(spareWholePages_.back());
    spareWholePages_.pop_back();
  }
  // The copy fills the buffer that is there, when that is large enough.
  kept = page(drawPage_);
  return kept;
}

// Takes only pictures of the current page size. Others, such as a page kept before a change of
// mode, stay with the caller.
void Screen::HandBack(Picture&& kept) {
  if (kept.size() == bounds().size()) spareWholePages_.push_back(std::move(kept));
}

void Screen::BufferToScreen(const Picture& buffer, Point at, Blend blend) {
  if (blend == Blend::Opaque) {
    raster::Copy(canvas(), buffer, at);
    return;
  }
  // A bitwise AND of the attributes: White (15) in the buffer leaves the canvas as it is, Black
  // (0) blackens it, and 3 over 14 gives 2.
  raster::Overlay(canvas(), buffer, at, [](Colour under, Colour over) {
    return static_cast<Colour>(static_cast<int>(under) & static_cast<int>(over));
  });
}

void Screen::DrawSprite(const Picture& picture, Point at) {
  if (picture.transparent) {
    raster::Overlay(canvas(), picture, at,
                    [clear = *picture.transparent](Colour under, Colour over) {
                      return over == clear ? under : over;
                    });
  } else {
    raster::Copy(canvas(), picture, at);
  }
  // Pieces cut from the screen have no name and are drawn without a note.
  if (picture.name.empty()) return;
  device_.Note(
      {.kind = Happening::Kind::Picture, .name = picture.name, .at = at, .record = picture.record});
}

void Screen::TextAtPixel(std::string_view text, Point at, Ink ink) {
  // Noted once for the whole text, before `at` moves on from its start.
  device_.Note({.kind = Happening::Kind::Text, .name = std::string(text), .at = at});
  for (const char character : text) {
    const Picture& own = font_.glyph(character);
    // A character that the font lacks shows as a question mark. The background is drawn too, so
    // text replaces what was under its glyphs.
    raster::Overlay(canvas(), own.pixels().empty() ? font_.glyph('?') : own, at,
                    [ink](Colour, Colour dot) {
                      return dot == Colour::White ? ink.foreground : ink.background;
                    });
    at.x += kCellSize;
  }
}

// Prints from the cursor row down, breaking at newlines and at the page width. An empty text still
// takes a row, and a newline at the very end adds none.
void Screen::Print(std::string_view lines) {
  const std::size_t columns = bounds().width() / kCellSize;
  const int rows = bounds().height() / kCellSize;
  do {
    const std::string_view line = lines.substr(0, std::min(lines.find('\n'), columns));
    lines.remove_prefix(line.size());
    // Removed after the cut, so a line that exactly fills the width and ends in a newline takes
    // one row, not two.
    if (lines.starts_with('\n')) lines.remove_prefix(1);
    // Scrolls only when a further line is due, so the bottom row can be filled without losing the
    // top one.
    if (cursorRow_ > rows) {
      CopyArea(bounds() + Point{0, kCellSize}, {});
      cursorRow_ = rows;
    }
    TextAtCell(line, {cursorRow_++, 1}, Ink{});
  } while (!lines.empty());
}

void Screen::Present() {
  // Reads and clears the mark in one step, so a second call without changes sends nothing.
  if (!std::exchange(changed_, false)) return;
  const Picture& shown = page(shownPage_);
  Frame frame = {shown.size(), shown.indexes()};
  // Pixels hold attributes, and colours are looked up here, so a new palette recolours the page
  // without redrawing.
  std::ranges::transform(palette_, frame.rgb.begin(), RgbOf);
  device_.Present(frame);
}

Picture& Screen::canvas() {
  // Marks the change before anything is drawn, even if the drawing is then clipped away. Code that
  // only reads a page should use page() instead.
  changed_ |= drawPage_ == shownPage_;
  return pages_[static_cast<int>(drawPage_)];
}

// The width of a pixel over its height when the page fills a 4:3 display. At 320 by 200 it is
// about 0.83, so a circle of radius 100 is 83 rows high from its centre.
double Screen::aspect() const { return 4.0 / 3 * bounds().height() / bounds().width(); }

int Screen::verticalRadius(int radius) const {
  return static_cast<int>(std::lround(radius * aspect()));
}

}  // namespace krav
