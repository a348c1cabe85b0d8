/*
 * Plays the game with random input to find crashes and hangs. Play lends the monkey to a ScriptRun
 * as its script: NextCommand supplies the inputs, and Note hears what the game does. The words
 * that Note collects become places for AnyPlace to click, and Note measures a hang from the last
 * request for input.
 */
#include "hard_use/monkey.h"

#include <cstdlib>

#include "common/text/layout.h"
#include "support/commands.h"
#include "support/missing_sound.h"

namespace krav {
namespace {

constexpr std::size_t kWordsRemembered = 8;
// Nothing in the game goes on this long without asking the player.
constexpr Duration kHang = std::chrono::minutes(30);

}  // namespace

int Hardness() {
  const char* setting = std::getenv("KRAV_HARD_USE");
  // Unset, zero, negative or not a number all count as 1.
  return setting ? std::max(std::atoi(setting), 1) : 1;
}

int Monkey::Play(const HostFolders& folders, RunOptions options, int inputs) {
  options.machine.seed = chance_.Below(INT32_MAX);
  options.machine.clock = std::chrono::minutes(chance_.Below(24 * 60));
  options.machine.hasAudio = !chance_.OneIn(5);
  ScriptRun run(folders, std::move(options), *this);
  // NextCommand, AnyPlace and Note read this pointer, which is good only until Play returns.
  run_ = &run;
  inputsLeft_ = inputs;
  lastWait_ = {};
  return run.Play();
}

std::optional<std::string> Monkey::NextCommand() {
  lastWait_ = run_->device().Now();
  // The close uses up the last input but is not counted as given: 1 closes at the first request,
  // 10 gives nine inputs and then closes. Below 1 the count would start past zero.
  if (--inputsLeft_ == 0) return "after " + std::to_string(chance_.Below(300)) + " close";
  ++inputsGiven_;
  if (chance_.OneIn(20)) return "ticks " + std::to_string(chance_.Below(200));
  if (chance_.OneIn(10)) return "after " + std::to_string(chance_.Below(100)) + " " + AnyInput();
  return AnyInput();
}

std::string Monkey::AnyInput() {
  constexpr const char* kKeys[] = {"enter", "esc",   "backspace", "up",  "down",
                                   "left",  "right", "pgup",      "pgdn"};
  if (chance_.OneIn(8)) return std::string("key ") + chance_.Pick(kKeys);
  // Only seven calls in eight get here, so 7 in 64 type a character and 49 in 64 click.
  if (chance_.OneIn(8)) {
    return std::string("type ") + static_cast<char>(chance_.RandomInt(' ', 255));
  }
  const Point at = AnyPlace();
  return chance_.OneIn(25) ? RightClickCommand(at) : ClickCommand(at);
}

Point Monkey::AnyPlace() {
  const Rect area =
      !words_.empty() && chance_.OneIn(2) ? chance_.Pick(words_) : run_->services().screen.bounds();
  return chance_.PointIn(area);
}

void Monkey::Note(const Happening& happening) {
  using enum Happening::Kind;
  if (run_->device().Now() - lastWait_ > kHang) {
    throw BadCommand{"the game hangs at " + happening.name};
  }
  if (happening.kind == Program) {
    programs_.insert(happening.name);
  } else if (happening.kind == Text) {
    words_.push_back(Rect::At(happening.at, {TextWidth(happening.name), kCellSize}));
    if (words_.size() > kWordsRemembered) words_.pop_front();
  } else if (IsMissingSound(happening)) {
    missingSounds_.insert(happening.speaker + "/" + happening.name);
  }
}

}  // namespace krav
