// The real window, on a virtual display, driven from outside as a user would.
#include "platform/sdl/sdl_device.h"

#include <gmock/gmock.h>

#include <csignal>

#include "services/services.h"
#include "window/real_game.h"

namespace krav {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// With --sync the search waits until the window exists; the actions appended to it address the
// first match as %1.
const std::string kFindWindow = "xdotool search --sync --name 'Tarravel of Poker' ";

TEST(Window, ClicksAndKeysArriveWhateverItsSize) {
  const VirtualDisplay display;
  const Sandbox sandbox;
  const auto desktop = OpenSdlDevice();
  Services services(*desktop, sandbox.folders());
  const auto act = [&](const std::string& actions) {
    services.clock.Pause(100ms);
    // A failed ASSERT leaves only this lambda, and the test goes on.
    ASSERT_EQ(Shell(kFindWindow + actions).status, 0);
  };
  // A gesture that fails to come within 30 seconds turns into an empty one, so the test does not
  // hang.
  const auto next = [&] { return services.input.Idle(30s).value_or(Gesture{}); };

  // 800x600 of picture, between borders 100 wide.
  services.screen.SetMode(ScreenMode::Table);
  act("windowsize --sync %1 1000 600");
  // The first click, at x = 50, lies in the left border and must not arrive. The second is the
  // picture's last pixel: (899 - 100) * 640 / 800 gives 639, and 599 * 350 / 600 gives 349.
  act("mousemove --window %1 50 300 click 1 mousemove --window %1 899 599 click 1");
  EXPECT_EQ(next().at, (Point{639, 349}));

  services.screen.SetMode(ScreenMode::Scene);
  // Here 201 * 320 / 800 gives 80, and 151 * 200 / 600 gives 50.
  act("mousemove --window %1 301 151 click 3");
  const Gesture press = next();
  EXPECT_TRUE(press.right);
  EXPECT_EQ(press.at, (Point{80, 50}));

  act("windowfocus --sync %1");
  act("key shift+a plus Next");
  EXPECT_EQ(next().key, KeyOf('A'));
  EXPECT_EQ(next().key, KeyOf('+'));
  EXPECT_EQ(next().key, Key::PgDn);

  // Held down, a key that chooses counts once, and the repeats of an arrow do not pile up.
  act("keydown 1 sleep 1 keyup 1 keydown Left sleep 1 keyup Left key Escape");
  // A repeat too many would turn up in place of the next key expected.
  for (const Key key : {KeyOf('1'), Key::Left, Key::Esc}) EXPECT_EQ(next().key, key);
}

TEST(Window, ASignalEndsTheRunCleanlyAndASecondCopyLeaves) {
  const VirtualDisplay display;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const Sandbox sandbox;
    Process game(GameIn(sandbox));
    // The file shows that the first copy is under way. Without this wait the second might get in
    // before it.
    ASSERT_TRUE(Eventually([&] { return sandbox.has("speed.dat"); }));

    const Finished second = Shell(GameIn(sandbox));
    EXPECT_EQ(second.status, 1);
    EXPECT_THAT(second.output, HasSubstr("Another copy"));

    game.Signal(signal);
    // A process killed by the signal would not exit with 0, so the game must have caught it and
    // ended by itself.
    EXPECT_EQ(game.Wait(), 0);
  }
}

TEST(Window, NoDisplayIsOneLine) {
  const Sandbox sandbox;
  // Both variables have to go, since SDL can open a window through either X or Wayland.
  const Finished run = Shell("env -u DISPLAY -u WAYLAND_DISPLAY " + GameIn(sandbox));
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.output, HasSubstr("no display"));
  EXPECT_EQ(std::ranges::count(run.output, '\n'), 1);
}

}  // namespace
}  // namespace krav
