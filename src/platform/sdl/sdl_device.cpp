/*
 * Feeds the game from SDL's event queue and passes its frames on to the window. NextEvent waits
 * for SDL events, Translate turns each into none, one or several entries of events_, and NextEvent
 * hands these out in order. Whether the pointer shows is settled before a wait, from the game's
 * wish and the time of the last mouse use.
 */
#include "platform/sdl/sdl_device.h"

#include <csignal>
#include <ctime>
#include <deque>

#include "platform/sdl/sdl_speaker.h"
#include "platform/sdl/sdl_window.h"

namespace krav {
namespace {

using namespace std::chrono_literals;
using Kind = InputEvent::Kind;

// A pointer that the game has hidden stays in sight while the mouse is in use, and this long after.
constexpr Duration kPointerLinger = 1500ms;
// A signal that lands on another thread does not wake this one, so it never sleeps for long.
constexpr Duration kLongestSleep = 200ms;

// Keys that type a printable character give None, since SDL_TEXTINPUT brings those in the user's
// layout.
Key NamedKey(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_TAB, Key::Tab},       {SDLK_RETURN, Key::Enter},
      {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Esc},    {SDLK_UP, Key::Up},
      {SDLK_DOWN, Key::Down},           {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
      {SDLK_PAGEUP, Key::PgUp},         {SDLK_PAGEDOWN, Key::PgDn},
  };
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

// SDL turns SIGTERM and Ctrl-C into a closed window. A terminal that goes away should save too.
void CloseOnHangUp() {
  const auto before = std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
  // Under nohup the signal is ignored from the start, and the program must outlive its terminal.
  if (before == SIG_IGN) std::signal(SIGHUP, SIG_IGN);
}

class SdlDevice : public Device {
 public:
  // window_ is built before this body runs, so SDL's own handling of SIGTERM, which the hang-up
  // relies on, is already in place.
  SdlDevice() { CloseOnHangUp(); }

  void Present(const Frame& frame) override { window_.Present(frame); }
  void ShowPointer(bool wanted) override { pointerWanted_ = wanted; }
  void MovePointer(Point at) override { window_.MovePointer(at); }

  std::optional<InputEvent> NextEvent(Duration deadline, Awaiting) override {
    while (events_.empty()) {
      // A deadline already past gives zero, which still polls SDL once, so waiting input is not
      // starved.
      const Duration left = std::clamp(deadline - Now(), Duration::zero(), kLongestSleep);
      if (left > Duration::zero()) UpdatePointer();
      SDL_Event event;
      // Rounded up, as 0.4 ms cut down to 0 would make this loop spin until the deadline.
      const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(left);
      if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout.count()))) {
        Translate(event);
      } else if (Now() >= deadline) {
        return std::nullopt;
      }
    }
    const InputEvent event = events_.front();
    events_.pop_front();
    return event;
  }

  Duration Now() const override {
    return std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start_);
  }

  std::chrono::seconds SinceMidnight() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 1h + local.tm_min * 1min + local.tm_sec * 1s;
  }

  std::uint64_t Entropy() const override {
    return std::chrono::system_clock::now().time_since_epoch().count();
  }

  Speaker* OpenSpeaker() override {
    // A failed opening leaves speaker_ null, so the next call tries again.
    if (!speaker_) speaker_ = OpenSdlSpeaker();
    return speaker_.get();
  }

 private:
  void UpdatePointer() const {
    // mouseUsed_ starts at zero, so the pointer also shows for the first 1.5 seconds.
    const bool shown = pointerWanted_ || Now() < mouseUsed_ + kPointerLinger;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
  }

  void Translate(const SDL_Event& event) {
    switch (event.type) {
      case SDL_QUIT:
        events_.push_back({Kind::Close});
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          window_.Repaint();
        }
        break;
      case SDL_MOUSEMOTION:
        mouseUsed_ = Now();
        events_.push_back({Kind::Motion, window_.FramePoint({event.motion.x, event.motion.y})});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        mouseUsed_ = Now();
        TranslateButton(event.button);
        break;
      case SDL_KEYDOWN:
        repeating_ = event.key.repeat != 0;
        AddKey(NamedKey(event.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        // The text is UTF-8. Each byte of a character beyond ASCII is 0x80 or more, so CharacterOf
        // gives 0 and it is dropped.
        for (const char typed : std::string_view(event.text.text)) {
          if (CharacterOf(KeyOf(typed))) AddKey(KeyOf(typed));
        }
        break;
      case SDL_KEYUP:
        repeating_ = false;
        break;
      default:
        break;
    }
  }

  void TranslateButton(const SDL_MouseButtonEvent& button) {
    const Point at = window_.FramePoint({button.x, button.y});
    const bool down = button.state == SDL_PRESSED;
    // Presses off the frame are dropped, but releases get through, so a drag that ends there still
    // ends for the game.
    if (down && !window_.onFrame(at)) return;
    if (button.button == SDL_BUTTON_LEFT) {
      events_.push_back({down ? Kind::LeftDown : Kind::LeftUp, at});
    } else if (button.button == SDL_BUTTON_RIGHT) {
      events_.push_back({down ? Kind::RightDown : Kind::RightUp, at});
    }
  }

  void AddKey(Key key) {
    if (key == Key::None) return;
    events_.push_back({.kind = Kind::KeyDown, .key = key, .repeated = repeating_});
  }

  // Declared before speaker_ and so destroyed after it: the window's destructor shuts down all of
  // SDL, which the speaker needs for its own closing.
  SdlWindow window_;
  std::unique_ptr<Speaker> speaker_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::deque<InputEvent> events_;
  bool repeating_ = false;  // of the last key, and so of the text that follows it
  bool pointerWanted_ = false;
  Duration mouseUsed_{};
};

}  // namespace

std::unique_ptr<Device> OpenSdlDevice() { return std::make_unique<SdlDevice>(); }

}  // namespace krav
