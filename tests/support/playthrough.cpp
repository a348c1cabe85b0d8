/*
 * Runs the game on a second thread and hands a single turn back and forth, so that only one side
 * works at a time. Command leaves a line, passes the turn and sleeps; the game takes the line in
 * NextCommand, reports through Note and Complain, and gives the turn back at its next wait or at
 * its end. That is why the fields both sides use need no lock of their own.
 */
#include "support/playthrough.h"

#include <algorithm>
#include <stdexcept>

#include "platform/ascii.h"
#include "support/commands.h"
#include "support/missing_sound.h"

namespace krav {

Playthrough::Playthrough(const Sandbox& sandbox, RunOptions options,
                         std::vector<std::string> opening)
    : run_(sandbox.folders(), std::move(options), *this) {
  for (const std::string& command : opening) run_.device().Obey(command);
  game_ = std::thread([this] {
    try {
      status_ = run_.Play();
    } catch (const BadCommand& command) {
      // Kept for Command to throw on the test's thread, as an exception that left this one would
      // end the process.
      failure_ = std::make_exception_ptr(std::invalid_argument(command.message));
      status_ = EXIT_FAILURE;
    }
    // Without this last pass, the test would wait forever for a game that has ended.
    PassTurn(Turn::Player);
  });
  AwaitTurn(Turn::Player);
}

Playthrough::~Playthrough() {
  while (running()) Close();
  game_.join();
}

void Playthrough::Command(const std::string& line) {
  if (!running()) throw std::logic_error("The game ended before \"" + line + "\". " + complaints_);
  // Cleared before the game moves, so that saw, drew and heard tell only of this command.
  happenings_.clear();
  command_ = line;
  PassTurn(Turn::Game);
  AwaitTurn(Turn::Player);
  if (failure_) std::rethrow_exception(failure_);
}

void Playthrough::Click(Point at) { Command(ClickCommand(at)); }

void Playthrough::RightClick(Point at) { Command(RightClickCommand(at)); }

void Playthrough::ClickText(std::string_view part) {
  std::pair<int, Point> latest;
  for (const auto& [text, written] : textPlaces_) {
    const std::size_t offset = text.find(part);
    if (offset == std::string::npos || written.first < latest.first) continue;
    // The middle of the part, in pixels: four letters after an offset of 3 give (6 + 4) / 2, or 5
    // cells. Halving last keeps the half cell of an odd sum.
    const int middle = static_cast<int>(2 * offset + part.size()) * kCellSize / 2;
    latest = {written.first, written.second + Point{middle, kCellSize / 2}};
  }
  // Texts are numbered from 1, so 0 means that none matched.
  if (latest.first == 0) throw std::logic_error("\"" + std::string(part) + "\" was never written");
  Click(latest.second);
}

bool Playthrough::saw(std::string_view part) const {
  return std::ranges::any_of(happenings_, [&](const Happening& it) {
    return it.kind == Happening::Kind::Text && Contains(it.name, part);
  });
}

bool Playthrough::drew(std::string_view picture, int record) const {
  return std::ranges::any_of(happenings_, [&](const Happening& it) {
    return it.kind == Happening::Kind::Picture && it.name == picture && it.record == record;
  });
}

bool Playthrough::heard(std::string_view name) const {
  using enum Happening::Kind;
  return std::ranges::any_of(happenings_, [&](const Happening& it) {
    return (it.kind == Voice || it.kind == Effect || it.kind == Music) &&
           LowerCase(it.name) == LowerCase(name);
  });
}

std::optional<std::string> Playthrough::NextCommand() {
  PassTurn(Turn::Player);
  AwaitTurn(Turn::Game);
  return command_;
}

void Playthrough::Note(const Happening& happening) {
  ExpectNoMissingSound(happening);
  happenings_.push_back(happening);
  if (happening.kind == Happening::Kind::Program) programs_.push_back(happening.name);
  if (happening.kind == Happening::Kind::Picture) picturePlaces_[happening.name] = happening.at;
  if (happening.kind == Happening::Kind::Text) {
    textPlaces_[happening.name] = {++textsWritten_, happening.at};
  }
}

void Playthrough::Complain(std::string_view message) { complaints_.append(message).append("\n"); }

void Playthrough::PassTurn(Turn to) {
  const std::scoped_lock lock(mutex_);
  turn_ = to;
  turnPassed_.notify_one();
}

void Playthrough::AwaitTurn(Turn of) {
  std::unique_lock lock(mutex_);
  // The condition also covers a turn passed before the wait began, and a wakeup without cause.
  turnPassed_.wait(lock, [&] { return turn_ == of; });
}

}  // namespace krav
