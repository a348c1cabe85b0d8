// The screen: two pages of sixteen colours, and all that can be drawn on them. Everything clips.
//
// The window is brought up to date only when a program waits, so whatever is drawn between two
// waits appears at once. The back page is needed only to keep a picture, or to draw across a pause.
#pragma once

#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "services/font.h"
#include "services/picture.h"

namespace krav {

enum class ScreenMode {
  Table,  // 640x350
  Scene,  // 320x200
  Text,   // 80 columns, 25 rows
};

enum class Page { Front = 0, Back = 1 };

constexpr int kCellSize = 8;

// A character's place, counted from 1.
struct Cell {
  int row = 1;
  int column = 1;

  constexpr Point topLeft() const { return {(column - 1) * kCellSize, (row - 1) * kCellSize}; }
};

struct Ink {
  Colour foreground = Colour::LightGrey;
  Colour background = Colour::Black;
};

enum class Blend { Opaque, And };

class Screen {
 public:
  explicit Screen(Device& device);

  // A change of mode clears both pages, draws on and shows the front one, and resets the palette.
  // Asking for the present mode does nothing.
  void SetMode(ScreenMode mode);
  ScreenMode mode() const { return mode_; }
  Rect bounds() const { return pages_[0].bounds(); }

  void SetDrawPage(Page page) { drawPage_ = page; }
  void ShowPage(Page page);
  void CopyPage(Page from, Page to);
  const Picture& page(Page which) const { return pages_[static_cast<int>(which)]; }

  using Shades = std::initializer_list<std::pair<Colour, Shade>>;
  void SetPalette(Shades changes);
  // To the default palette, but for the changes.
  void ResetPalette(Shades changes = {});
  const Palette& palette() const { return palette_; }

  // Also sends the text cursor home.
  void Clear(Colour colour = Colour::Black);
  void Plot(Point at, Colour colour);
  void Line(Point from, Point to, Colour colour);
  void Box(Rect box, Colour colour);
  void FillBox(Rect box, Colour colour);
  void FramedBox(Rect box, Colour fill, Colour frame);
  // Round on the display: the radius is the horizontal one.
  void Circle(Point centre, int radius, Colour colour);
  void FillCircle(Point centre, int radius, Colour colour);
  // Floods outwards from a point until it meets the border colour.
  void Paint(Point from, Colour fill, Colour border);
  // Pen strokes such as "c15 u2 m+30,-4 bu3 p15,15" (see pen.h), turned anticlockwise by some
  // degrees. Returns where the pen stops.
  Point DrawStrokes(Point from, Colour colour, std::string_view strokes, int turn = 0);
  // A framed box over whole text cells.
  void DrawPanel(Cell topLeft, Cell bottomRight, Colour frame, Colour fill, Size frameWidth = {});

  // What lies outside the screen is taken as black.
  Picture ScreenToBuffer(Rect area) const;
  void BufferToScreen(const Picture& buffer, Point at, Blend blend = Blend::Opaque);
  void CopyArea(Rect area, Point to) { BufferToScreen(ScreenToBuffer(area), to); }
  // The whole page being drawn, copied into a buffer handed back before where there is one, so
  // that a save for a moment takes no memory afresh, however deeply such saves are nested.
  Picture KeepWholePage();
  // A buffer of the page's size is kept for the next KeepWholePage; any other is let go.
  void HandBack(Picture&& kept);
  // Draws a picture from the disc. Where it is transparent, the background stays.
  void DrawSprite(const Picture& picture, Point at);

  void TextAtPixel(std::string_view text, Point at, Ink ink);
  void TextAtCell(std::string_view text, Cell at, Ink ink) { TextAtPixel(text, at.topLeft(), ink); }
  // Writes lines at the text cursor as a terminal does, wrapping and scrolling.
  void Print(std::string_view lines);

  // Hands the visible page to the device if it has changed.
  void Present();

 private:
  // The page being drawn, noted as changed.
  Picture& canvas();
  // A pixel's width over its height.
  double aspect() const;
  int verticalRadius(int radius) const;

  Device& device_;
  Font font_;
  ScreenMode mode_ = ScreenMode::Text;
  std::array<Picture, 2> pages_;
  std::vector<Picture> spareWholePages_;
  Page drawPage_ = Page::Front;
  Page shownPage_ = Page::Front;
  Palette palette_ = kDefaultPalette;
  int cursorRow_ = 1;
  bool changed_ = true;
};

// Puts an area back as it was when it goes out of scope: for whatever is shown only for a moment.
// Keep no more than is drawn over: the whole screen is for what may be drawn anywhere on it.
class [[nodiscard]] KeptArea {
 public:
  explicit KeptArea(Screen& screen) : screen_(screen), kept_(screen.KeepWholePage()) {}
  KeptArea(Screen& screen, Rect area)
      : screen_(screen), at_(area.topLeft()), kept_(screen.ScreenToBuffer(area)) {}
  KeptArea(const KeptArea&) = delete;
  KeptArea& operator=(const KeptArea&) = delete;
  ~KeptArea() {
    Restore();
    screen_.HandBack(std::move(kept_));
  }

  void Restore() const { screen_.BufferToScreen(kept_, at_); }

 private:
  Screen& screen_;
  Point at_;
  Picture kept_;
};

}  // namespace krav
