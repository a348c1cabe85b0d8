/*
 * Starts the executable in a sandbox and plays it from outside, with xdotool for hands and Glance
 * for eyes. The process is declared before the window, so it is already running when the window is
 * waited for. Nothing about the screen is remembered: each wait takes new glances until one
 * satisfies it.
 */
#include "window/real_game.h"

#include <stdexcept>

namespace krav {
namespace {

constexpr std::chrono::milliseconds kBetweenLooks{100};

void Xdotool(const std::string& arguments) {
  const Finished run = Shell("xdotool " + arguments);
  if (run.status != 0) throw std::runtime_error("xdotool " + arguments + ": " + run.output);
}

std::string MoveTo(Point at) {
  return "mousemove " + std::to_string(at.x) + " " + std::to_string(at.y);
}

}  // namespace

// SDL's dummy driver needs no sound card, and the data folder keeps the saves inside the sandbox.
std::string GameIn(const Sandbox& sandbox) {
  return "env SDL_AUDIODRIVER=dummy KRAV_DATA=" + Quoted(sandbox.folders().data) + " " +
         Quoted(KRAV_BUILD "/bin/krav");
}

// With no window manager, the keys go to the window under the pointer.
RealGame::RealGame(const Sandbox& sandbox)
    : process_(GameIn(sandbox)), window_("Tarravel of Poker") {
  Xdotool(MoveTo(window_.area().centre()));
}

// Each look replaces the last, so the glance returned is the very one that satisfied `done`.
Glance RealGame::Await(std::string_view what,
                       const std::function<bool(const Glance&)>& done) const {
  std::optional<Glance> glance;
  if (!Eventually([&] { return done(glance.emplace(window_)); }, kBetweenLooks)) {
    throw std::runtime_error("Waited in vain for " + std::string(what));
  }
  return *glance;
}

Glance RealGame::AwaitText(std::string_view text) const {
  return Await(text, [&](const Glance& glance) { return glance.Find(text).has_value(); });
}

// The glance that ended the wait contains the label, so the second Find cannot come back empty.
void RealGame::Choose(std::string_view label) const { Click(*AwaitText(label).Find(label)); }

void RealGame::Click(Point onDesktop) const { Xdotool(MoveTo(onDesktop) + " click 1"); }

void RealGame::Click(Point at, Size screen) const {
  // Measured from the picture, not the window, so the borders are left out.
  Click(window_.picture().topLeft() + Stretched(at, screen, window_.picture().size()));
}

void RealGame::RightClick() const { Xdotool("click 3"); }

// With no delay the key is up again at once, so it cannot repeat however busy the machine is.
void RealGame::Press(const std::string& key) const { Xdotool("key --delay 0 " + key); }

void RealGame::Type(const std::string& text) const { Xdotool("type " + Quoted(text)); }

std::optional<int> RealGame::Close() {
  // Asked first, or Wait would be waiting for a game with no reason to end.
  window_.AskToClose();
  return process_.Wait();
}

}  // namespace krav
