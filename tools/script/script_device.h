// A Device without window or loudspeaker. Its clock is virtual, its chance is seeded, and its
// input comes from a script, so the same script always gives the same run.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/device.h"

namespace krav {

// Whoever plays: a person at a terminal, a bot or a test.
class Script {
 public:
  virtual ~Script() = default;
  // Called whenever the game waits for the player. None closes the window.
  virtual std::optional<std::string> NextCommand() = 0;
  virtual void Note(const Happening& happening) = 0;
  virtual void Complain(std::string_view message) { PrintComplaint(message); }
};

// A command that makes no sense. It is the script's fault, so the game does not catch it.
struct BadCommand {
  std::string message;
};

struct ScriptMachine {
  std::uint64_t seed = 1;
  std::chrono::minutes clock = std::chrono::hours(12);
  bool hasAudio = true;
  bool hasMouse = true;
  bool hasColourDisplay = true;
  // Hears the game in place of the mute speaker.
  Speaker* speaker = nullptr;
};

class ScriptDevice : public Device {
 public:
  ScriptDevice(ScriptMachine machine, Script& script) : machine_(machine), script_(script) {}

  // Carries out one line of a script.
  void Obey(const std::string& line) { Obey(line, now_); }

  void Present(const Frame& frame) override { frame_ = frame; }
  bool HasMouse() const override { return machine_.hasMouse; }
  bool HasColourDisplay() const override { return machine_.hasColourDisplay; }
  std::optional<InputEvent> NextEvent(Duration deadline, Awaiting awaiting) override;
  Duration Now() const override { return now_; }
  std::chrono::seconds SinceMidnight() const override;
  std::uint64_t Entropy() const override;
  Speaker* OpenSpeaker() override;
  void Note(const Happening& happening) override { script_.Note(happening); }
  void Complain(std::string_view message) override { script_.Complain(message); }

 private:
  void Obey(const std::string& line, Duration when);
  void TakeDueShots();

  ScriptMachine machine_;
  Script& script_;
  Speaker mute_;
  Frame frame_;
  Duration now_{};
  Duration quietUntil_{};  // the script is letting time pass
  std::multimap<Duration, InputEvent> inputs_;
  std::multimap<Duration, std::string> shots_;
};

}  // namespace krav
