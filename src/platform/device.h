// All that the game asks of the machine it runs on: a frame, input, a clock and a loudspeaker.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/key.h"

namespace krav {

// A length of time, or a moment counted from the start of the run.
using Duration = std::chrono::microseconds;
constexpr Duration kNever = Duration::max();

// A page of palette indexes, row by row, to be stretched over a 4:3 screen.
struct Frame {
  Size size;
  std::span<const std::uint8_t> pixels;
  std::array<std::uint32_t, 16> rgb{};
};

struct InputEvent {
  enum class Kind { LeftDown, LeftUp, RightDown, RightUp, Motion, KeyDown, Close };
  Kind kind = Kind::Close;
  Point at;  // in the pixels of the last frame
  Key key = Key::None;
  bool repeated = false;  // because the key is being held down
};

// What a wait is for. Only the player can end a wait for the player; it may wake to animate.
enum class Awaiting { Time, Player };

// Something the game showed or played, told to the device for those who watch a scripted run.
struct Happening {
  enum class Kind { Program, Text, Picture, Voice, Effect, Music };
  Kind kind = Kind::Text;
  std::string name;  // for a text, the text
  std::string speaker;
  Point at;
  int record = 0;
  bool found = false;
  std::int64_t bankroll = 0;
};

// Starts and stops sounds. It is never asked what is playing: the caller keeps time itself.
// The plain Speaker is mute.
class Speaker {
 public:
  enum class Channel { Voice, Effects, Loop, Tone };

  virtual ~Speaker() = default;
  // Effects overlap; on the other channels a sound replaces the one before. Volumes are 0 to 1.
  virtual void PlayClip(Channel, const std::filesystem::path&, double /*volume*/) {}
  virtual void PlayTone(int /*hertz*/, Duration) {}
  virtual void Stop(Channel) {}
  virtual void PlayMusic(const std::filesystem::path&) {}
  virtual void SetMusicVolume(double) {}
  virtual void StopMusic() {}
};

// Tells the user's terminal what has gone wrong.
void PrintComplaint(std::string_view message);

class Device {
 public:
  virtual ~Device() = default;

  // The pixels stay valid, though they may be drawn on, until the next call.
  virtual void Present(const Frame& frame) = 0;
  virtual void ShowPointer(bool /*wanted*/) {}
  virtual void MovePointer(Point) {}
  virtual bool HasMouse() const { return true; }
  virtual bool HasColourDisplay() const { return true; }

  // Sleeps until there is an event, or returns none at the deadline.
  virtual std::optional<InputEvent> NextEvent(Duration deadline, Awaiting awaiting) = 0;

  virtual Duration Now() const = 0;
  virtual std::chrono::seconds SinceMidnight() const = 0;
  virtual std::uint64_t Entropy() const = 0;

  // Null when the machine has no audio.
  virtual Speaker* OpenSpeaker() = 0;

  virtual void Note(const Happening&) {}
  virtual void Complain(std::string_view message) { PrintComplaint(message); }
};

}  // namespace krav
