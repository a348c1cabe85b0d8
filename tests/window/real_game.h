// The real executable in its window, and a player with eyes, a mouse and a keyboard.
#pragma once

#include <functional>
#include <string>

#include "support/process.h"
#include "support/sandbox.h"
#include "window/glance.h"

namespace krav {

// The shell command that starts it.
std::string GameIn(const Sandbox& sandbox);

// A wait that never ends is thrown as a std::runtime_error.
class RealGame {
 public:
  explicit RealGame(const Sandbox& sandbox);

  Glance Look() const { return Glance(window_); }
  // On the desktop: the window, and the picture between its borders.
  Rect area() const { return window_.area(); }
  Rect picture() const { return window_.picture(); }
  void Resize(Size size) { window_.Resize(size); }
  // Looks again and again until `done`, which may also act on what it sees.
  Glance Await(std::string_view what, const std::function<bool(const Glance&)>& done) const;
  Glance AwaitText(std::string_view text) const;

  // Waits for the label, and clicks it.
  void Choose(std::string_view label) const;
  void Click(Point onDesktop) const;
  void Click(Point at, Size screen) const;
  void RightClick() const;
  // By its name in X, such as "Return".
  void Press(const std::string& key) const;
  void Type(const std::string& text) const;

  // Returns the exit status.
  std::optional<int> Close();

 private:
  Process process_;
  DesktopWindow window_;
};

}  // namespace krav
