/*
 * Finds another process's window through the X server and then reads, resizes or closes it from
 * outside. The constructor polls Find until a visible window bears the title, so the other methods
 * can count on having a window. The area is noted then and changed only by Resize; the picture and
 * its pixels are worked out from it, so a window moved by other means would be looked for in its
 * old place.
 */
#include "window/desktop_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <span>
#include <stdexcept>
#include <string>

#include "support/process.h"

namespace krav {
namespace {

// The name's length comes from nitems, and its memory belongs to the caller, who must free it.
bool HasTitle(Display* display, Window window, std::string_view title) {
  XTextProperty name{};
  if (!XGetWMName(display, window, &name)) return false;
  const bool found =
      std::string_view(reinterpret_cast<char*>(name.value), name.nitems).find(title) !=
      std::string_view::npos;
  XFree(name.value);
  return found;
}

}  // namespace

struct DesktopWindow::Connection {
  std::unique_ptr<Display, int (*)(Display*)> display{XOpenDisplay(nullptr), XCloseDisplay};
  Window window = 0;
};

DesktopWindow::DesktopWindow(std::string_view title) : x_(std::make_unique<Connection>()) {
  if (!x_->display) throw std::runtime_error("Cannot open the display");
  if (!Eventually([&] { return Find(title); })) {
    throw std::runtime_error("No window is called " + std::string(title));
  }
}

// Defined here because Connection is complete only in this file, and unique_ptr cannot delete an
// incomplete type.
DesktopWindow::~DesktopWindow() = default;

// The server is held meanwhile, so that no window can vanish while it is asked about.
bool DesktopWindow::Find(std::string_view title) {
  Display* display = x_->display.get();
  XGrabServer(display);
  Window ignored = 0;
  Window* windows = nullptr;
  unsigned count = 0;
  XQueryTree(display, XDefaultRootWindow(display), &ignored, &ignored, &windows, &count);
  // Only direct children of the root are listed, from the bottom of the stack to the top. The loop
  // does not stop at a match, so the topmost one wins.
  for (const Window window : std::span(windows, count)) {
    XWindowAttributes it{};
    XGetWindowAttributes(display, window, &it);
    if (it.map_state != IsViewable || !HasTitle(display, window, title)) continue;
    x_->window = window;
    // The position is relative to the parent, which is the root, and so already a place on the
    // desktop.
    area_ = Rect::At({it.x, it.y}, {it.width, it.height});
  }
  XFree(windows);
  XUngrabServer(display);
  // Without this the release could stay in Xlib's buffer, and the server would remain held against
  // the very process whose window is awaited.
  XFlush(display);
  return x_->window != 0;
}

// Taken from the desktop, which is still there should the window have gone.
std::vector<std::uint32_t> DesktopWindow::Pixels() const {
  Display* display = x_->display.get();
  const Rect shown = picture();
  XImage* image = XGetImage(display, XDefaultRootWindow(display), shown.left, shown.top,
                            shown.width(), shown.height(), AllPlanes, ZPixmap);
  // Counts on 32 bits to a pixel and no padding between rows. The copy must be made before
  // XDestroyImage frees the data.
  const auto* first = reinterpret_cast<const std::uint32_t*>(image->data);
  std::vector<std::uint32_t> pixels(first, first + image->width * image->height);
  XDestroyImage(image);
  return pixels;
}

void DesktopWindow::Resize(Size size) {
  Display* display = x_->display.get();
  // From the corner of the desktop, so that all of it stays in sight.
  XMoveResizeWindow(display, x_->window, 0, 0, size.width, size.height);
  XSync(display, False);
  XWindowAttributes it{};
  // The request having been handled does not prove that the size has held, so the attributes are
  // asked for until they agree. Only then does area_ change.
  if (!Eventually([&] {
        XGetWindowAttributes(display, x_->window, &it);
        return it.x == 0 && it.y == 0 && Size{it.width, it.height} == size;
      })) {
    throw std::runtime_error("The window keeps its size");
  }
  area_ = Rect::At({}, size);
}

void DesktopWindow::AskToClose() const {
  Display* display = x_->display.get();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = x_->window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  // The format of 32 goes with data.l, whose items are longs even where a long has 64 bits.
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  // With an empty event mask the message goes to the client that created the window.
  XSendEvent(display, x_->window, False, NoEventMask, &event);
  XSync(display, False);
}

}  // namespace krav
