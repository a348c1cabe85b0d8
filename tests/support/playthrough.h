// The real game, played from straight-line test code on the script device. Every input returns
// when the game next waits for the player, or has ended.
#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "script/script_run.h"
#include "support/sandbox.h"

namespace krav {

class Playthrough : private Script {
 public:
  // Starts the game in the sandbox and runs it to its first wait. `opening` is given before that,
  // for input that must interrupt the very first animation, such as "after 5 key esc".
  Playthrough(const Sandbox& sandbox, RunOptions options, std::vector<std::string> opening = {});
  // Closes the window if the game still runs.
  ~Playthrough() override;

  // Any command of krav-script. Throws if the game has ended.
  void Command(const std::string& line);
  void Click(Point at);
  void RightClick(Point at);
  // Clicks where a text containing `part` was last written. Throws if none ever was.
  void ClickText(std::string_view part);
  void Press(std::string_view key) { Command("key " + std::string(key)); }
  void Type(std::string_view text) { Command("type " + std::string(text)); }
  void Close() { Command("close"); }

  bool running() const { return !status_; }
  int status() const { return status_.value(); }
  // What the game printed on stderr.
  const std::string& complaints() const { return complaints_; }
  // The programs started so far, and the last of them.
  const std::vector<std::string>& programs() const { return programs_; }
  const std::string& program() const { return programs_.back(); }

  // What happened since the last command.
  const std::vector<Happening>& happenings() const { return happenings_; }
  // Whether a text containing `part` was written since the last command.
  bool saw(std::string_view part) const;
  // Whether a picture was drawn, or a voice clip, effect or tune asked for, since the last command.
  bool drew(std::string_view picture, int record = 0) const;
  bool heard(std::string_view name) const;

  // Where a picture was last drawn. Throws if it never was.
  Point placeOf(const std::string& picture) const { return picturePlaces_.at(picture); }

  // The resident layer, which may be looked at even after the run has ended.
  Services& services() { return run_.services(); }
  const ChainState& state() { return services().state; }

 private:
  // The game runs on a thread of its own, but never at the same time as the test.
  enum class Turn { Game, Player };

  std::optional<std::string> NextCommand() override;
  void Note(const Happening& happening) override;
  void Complain(std::string_view message) override;
  void PassTurn(Turn to);
  void AwaitTurn(Turn of);

  ScriptRun run_;
  std::vector<Happening> happenings_;
  std::map<std::string, std::pair<int, Point>> textPlaces_;  // when and where each was last written
  std::map<std::string, Point> picturePlaces_;
  int textsWritten_ = 0;
  std::vector<std::string> programs_;
  std::string complaints_;
  std::string command_;
  std::optional<int> status_;
  std::exception_ptr failure_;
  std::mutex mutex_;
  std::condition_variable turnPassed_;
  Turn turn_ = Turn::Game;
  std::thread game_;
};

}  // namespace krav
