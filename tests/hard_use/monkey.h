// A player who presses anything. Half of its clicks go to words that were just written, so that it
// gets past the buttons and deep into the game.
#pragma once

#include <deque>
#include <set>
#include <string>

#include "script/script_run.h"

namespace krav {

// How many times its usual length a test of hard use runs: $KRAV_HARD_USE, or 1.
int Hardness();

class Monkey : private Script {
 public:
  explicit Monkey(std::uint64_t seed) : chance_(seed) {}

  // Plays until the run ends, and closes the window at some odd moment after so many inputs.
  // Returns the exit status.
  int Play(const HostFolders& folders, RunOptions options, int inputs);

  int inputsGiven() const { return inputsGiven_; }
  const std::string& complaints() const { return complaints_; }
  const std::set<std::string>& programs() const { return programs_; }
  const std::set<std::string>& missingSounds() const { return missingSounds_; }

 private:
  std::optional<std::string> NextCommand() override;
  void Note(const Happening& happening) override;
  void Complain(std::string_view message) override { complaints_.append(message).append("\n"); }
  std::string AnyInput();
  Point AnyPlace();

  Chance chance_;
  ScriptRun* run_ = nullptr;
  int inputsLeft_ = 0;
  int inputsGiven_ = 0;
  Duration lastWait_{};
  std::deque<Rect> words_;
  std::string complaints_;
  std::set<std::string> programs_;
  std::set<std::string> missingSounds_;
};

}  // namespace krav
