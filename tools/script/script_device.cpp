/*
 * Runs the game on virtual time, with input from script commands. NextEvent is the engine: it
 * jumps the clock to the next moment that matters, saves the screenshots that are due and asks the
 * script for a command once the quiet time is over. Obey turns a command into entries of inputs_
 * and shots_, keyed by the moment they fall due, or sets the end of the quiet time. Nothing
 * sleeps, so waiting in the game takes no real time.
 */
#include "script/script_device.h"

#include <sstream>

#include "platform/fatal_error.h"
#include "screenshot/screenshot.h"
#include "services/clock.h"

namespace krav {
namespace {

using Kind = InputEvent::Kind;

// The words of a command, taken one by one.
class Words {
 public:
  // The line is held by reference and must outlive this object.
  explicit Words(const std::string& line) : line_(line), stream_(line) {}

  template <typename Value>
  Value Next() {
    Value value{};
    if (!(stream_ >> value)) throw fault();
    return value;
  }

  Duration NextTicks() {
    const int count = Next<int>();
    if (count < 0) throw fault();
    return Ticks(count);
  }

  Key NextKey() {
    const std::map<std::string, Key> keys = {
        {"enter", Key::Enter}, {"esc", Key::Esc},   {"backspace", Key::Backspace},
        {"up", Key::Up},       {"down", Key::Down}, {"left", Key::Left},
        {"right", Key::Right}, {"pgup", Key::PgUp}, {"pgdn", Key::PgDn}};
    const auto found = keys.find(Next<std::string>());
    if (found == keys.end()) throw fault();
    return found->second;
  }

  // All that follows the next blank.
  std::string Rest() {
    // ignore() drops just one blank, so "type" followed by two blanks and "a" types a blank and
    // then "a".
    std::string rest;
    if (!std::getline(stream_.ignore(), rest)) throw fault();
    return rest;
  }

  BadCommand fault() const { return {"Bad command: " + line_}; }

 private:
  const std::string& line_;
  std::istringstream stream_;
};

template <typename Cues>
Duration FirstMoment(const Cues& cues) {
  return cues.empty() ? kNever : cues.begin()->first;
}

}  // namespace

std::optional<InputEvent> ScriptDevice::NextEvent(Duration deadline, Awaiting awaiting) {
  while (FirstMoment(inputs_) > now_) {
    if (now_ >= deadline) return std::nullopt;
    TakeDueShots();
    // While the game waits for something other than the player, the script is not asked and only
    // the clock moves.
    const Duration nextCommand = awaiting == Awaiting::Player ? quietUntil_ : kNever;
    if (now_ >= nextCommand) {
      Obey(script_.NextCommand().value_or("close"));
    } else {
      // Each of these is later than now_, so the clock advances and stops at the earliest: with a
      // deadline at 100 and a shot at 40, it goes to 40 first.
      now_ = std::min({deadline, nextCommand, FirstMoment(inputs_), FirstMoment(shots_)});
    }
  }
  // Entries with equal keys keep the order of insertion, so a click's press comes before its
  // release.
  return inputs_.extract(inputs_.begin()).mapped();
}

void ScriptDevice::Obey(const std::string& line, Duration when) {
  Words words(line);
  const auto verb = words.Next<std::string>();
  const auto press = [&](Key key) { inputs_.insert({when, {.kind = Kind::KeyDown, .key = key}}); };
  if (verb == "click" || verb == "rclick") {
    const Point at = {words.Next<short>(), words.Next<short>()};
    inputs_.insert({when, {verb == "click" ? Kind::LeftDown : Kind::RightDown, at}});
    inputs_.insert({when, {verb == "click" ? Kind::LeftUp : Kind::RightUp, at}});
  } else if (verb == "key") {
    press(words.NextKey());
  } else if (verb == "type") {
    for (const char character : words.Rest()) press(KeyOf(character));
  } else if (verb == "ticks") {
    quietUntil_ = when + words.NextTicks();
  } else if (verb == "shot") {
    shots_.emplace(when, words.Rest());
  } else if (verb == "after") {
    // Delays add up: "after 5 after 3 key up" presses the key 8 ticks on.
    const Duration later = when + words.NextTicks();
    Obey(words.Rest(), later);
  } else if (verb == "close") {
    inputs_.insert({when, {Kind::Close}});
  } else {
    throw words.fault();
  }
}

void ScriptDevice::TakeDueShots() {
  while (FirstMoment(shots_) <= now_) {
    try {
      WriteScreenshot(shots_.extract(shots_.begin()).mapped(), frame_);
    } catch (const FileError& error) {
      throw BadCommand{error.what()};
    }
  }
}

std::chrono::seconds ScriptDevice::SinceMidnight() const {
  // The remainder wraps past midnight: a start at 23:59 and 120 seconds of play give 00:01.
  return std::chrono::floor<std::chrono::seconds>(machine_.clock + now_) % std::chrono::days(1);
}

std::uint64_t ScriptDevice::Entropy() const { return machine_.seed + now_.count(); }

Speaker* ScriptDevice::OpenSpeaker() {
  if (!machine_.hasAudio) return nullptr;
  return machine_.speaker ? machine_.speaker : &mute_;
}

}  // namespace krav
