/*
 * Shows frames in a resizable window, as the largest centred 4:3 picture with black around it.
 * Present keeps a copy of the frame in pixels_ and redraws only the span of rows that changed, or
 * everything when the size or palette did. Repaint draws that copy again when the window's
 * contents are lost. Mouse positions are converted between window and frame through the same 4:3
 * area.
 */
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>

#include "platform/fatal_error.h"
#include "platform/scaler.h"

namespace krav {
namespace {

constexpr const char* kTitle = "The Tarravel of Poker Adventure";
// Largest first, since LargestSizeThatFits takes the first that fits.
constexpr Size kSizes[] = {{1280, 960}, {960, 720}, {640, 480}};
constexpr Size kSmallest = kSizes[2];

// Left to itself, SDL tries every driver aloud and settles for a window that nobody can see.
void StartVideo() {
  const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
  SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw FatalError(std::string("There is no display to play on: ") + SDL_GetError());
  }
  // Wayland has no plain framebuffer, so there SDL must keep its own way.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
}

Size LargestSizeThatFits() {
  // Stays empty if the query fills in nothing, which leads to kSmallest. A usable area of 1366x728
  // gives 960x720.
  SDL_Rect desktop{};
  SDL_GetDisplayUsableBounds(0, &desktop);
  for (const Size size : kSizes) {
    if (size.width <= desktop.w && size.height <= desktop.h) return size;
  }
  return kSmallest;
}

int Rescale(int position, int from, int to) {
  // Works from the pixel's middle: from 960 to 320, position 4 gives 4.5 / 3 and so 1. Rounding
  // down keeps -1 at -1, outside the frame, where a plain cast would give 0.
  return static_cast<int>(std::floor((position + 0.5) * to / from));
}

}  // namespace

SdlWindow::SdlWindow() {
  StartVideo();
  const Size size = LargestSizeThatFits();
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                             size.height, SDL_WINDOW_RESIZABLE);
  if (!window_) throw FatalError(std::string("Cannot open a window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(window_, kSmallest.width, kSmallest.height);
}

SdlWindow::~SdlWindow() {
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

void SdlWindow::Present(const Frame& frame) {
  if (frame.size != shown_.size || frame.rgb != shown_.rgb) {
    pixels_.assign(frame.pixels.begin(), frame.pixels.end());
    shown_ = {frame.size, pixels_, frame.rgb};
    Repaint();
    return;
  }
  const auto firstChange = std::ranges::mismatch(pixels_, frame.pixels).in1;
  if (firstChange == pixels_.end()) return;
  // Searched from the end. A difference is known to exist, so this finds one too.
  const auto lastChange = std::mismatch(pixels_.rbegin(), pixels_.rend(), frame.pixels.rbegin());
  const auto rowOf = [&](auto pixel) {
    return static_cast<int>((pixel - pixels_.begin()) / frame.size.width);
  };
  const int first = rowOf(firstChange);
  // base() points one past the pixel that the reverse iterator stands for.
  const int last = rowOf(lastChange.first.base() - 1);
  // Only now, as both searches compare with the old pixels, yet before Draw, which must see the
  // new ones.
  std::ranges::copy(frame.pixels, pixels_.begin());

  if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
    const Rect drawn = Draw(*surface, first, last);
    const SDL_Rect update = {drawn.left, drawn.top, drawn.width(), drawn.height()};
    SDL_UpdateWindowSurfaceRects(window_, &update, 1);
  }
}

void SdlWindow::Repaint() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface || pixels_.empty()) return;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  Draw(*surface, 0, shown_.size.height - 1);
  SDL_UpdateWindowSurface(window_);
}

Rect SdlWindow::Draw(SDL_Surface& surface, int first, int last) const {
  const Rect area = FourByThree({surface.w, surface.h});
  // Counted in bytes, since a surface's rows may be longer than their pixels.
  auto* corner = static_cast<std::uint8_t*>(surface.pixels) +
                 static_cast<std::ptrdiff_t>(area.top) * surface.pitch +
                 static_cast<std::ptrdiff_t>(area.left) * surface.format->BytesPerPixel;
  // This format is laid out as ScaleFrame writes it, so it can draw straight into the surface. The
  // pitch is turned from bytes into pixels, and the result from the picture's coordinates into the
  // window's.
  if (surface.format->format == SDL_PIXELFORMAT_RGB888) {
    auto* pixels = reinterpret_cast<std::uint32_t*>(corner);
    return ScaleFrame(shown_, first, last, area.size(), pixels, surface.pitch / 4) + area.topLeft();
  }
  // A display of some other depth.
  std::vector<std::uint32_t> rgb(static_cast<std::size_t>(area.width()) * area.height());
  // Scales the whole frame whatever rows were asked for, and so returns the whole area.
  ScaleFrame(shown_, 0, shown_.size.height - 1, area.size(), rgb.data(), area.width());
  SDL_ConvertPixels(area.width(), area.height(), SDL_PIXELFORMAT_RGB888, rgb.data(),
                    area.width() * 4, surface.format->format, corner, surface.pitch);
  return area;
}

Rect SdlWindow::viewport() const {
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return FourByThree(size);
}

Point SdlWindow::FramePoint(Point inWindow) const {
  // A point on the black borders gives a position outside the frame, negative or beyond its size.
  const Rect area = viewport();
  return {Rescale(inWindow.x - area.left, area.width(), shown_.size.width),
          Rescale(inWindow.y - area.top, area.height(), shown_.size.height)};
}

void SdlWindow::MovePointer(Point inFrame) {
  // A pointer that is busy elsewhere on the desktop is left alone.
  if (SDL_GetMouseFocus() != window_ || pixels_.empty()) return;
  const Rect area = viewport();
  SDL_WarpMouseInWindow(window_, area.left + Rescale(inFrame.x, shown_.size.width, area.width()),
                        area.top + Rescale(inFrame.y, shown_.size.height, area.height()));
}

}  // namespace krav
