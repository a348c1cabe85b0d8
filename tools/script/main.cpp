// krav-script: the real game without a window. It prints what happens as one JSON object a line,
// and reads a command whenever the game waits for the player (see docs/scripting.md).
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

#include "platform/ascii.h"
#include "script/script_run.h"

namespace krav {
namespace {

using Json = nlohmann::ordered_json;

// The exit status after a command that could not be carried out.
constexpr int kBadScript = 2;

// The game's texts have one byte to a character. Those above 127 are given as the same code points.
std::string Utf8(std::string_view text) {
  std::string utf8;
  for (const unsigned char byte : text) {
    // JSON must be UTF-8, where codes from 0x80 to 0xFF take two bytes: 0xE9 becomes 0xC3 0xA9.
    if (byte >= 0x80) utf8 += static_cast<char>(0xC0 | byte >> 6);
    utf8 += static_cast<char>(byte >= 0x80 ? byte & 0xBF : byte);
  }
  return utf8;
}

// Owns the run and is also its script, so the device calls back into NextCommand and Note while
// Play is still going.
class Terminal : public Script {
 public:
  int Play(const HostFolders& folders, const RunOptions& options) {
    // A BadCommand leaves this value in place, so the exit line still appears and reports it.
    int status = kBadScript;
    try {
      status = run_.emplace(folders, options, *this).Play();
    } catch (const BadCommand& command) {
      Complain(command.message);
    }
    Print("exit", {{"status", status}});
    return status;
  }

 private:
  std::optional<std::string> NextCommand() override {
    std::string line;
    // A blank line is answered with another wait event. The flush lets a program at the other end
    // of a pipe see the event before it has to answer. The end of input gives none, which closes
    // the game's window.
    while (Trimmed(line).empty()) {
      Print("wait", Json::object());
      std::cout.flush();
      if (!std::getline(std::cin, line)) return std::nullopt;
      // Lines may end in CR LF; a CR left here would become part of a shot's file name or of typed
      // text.
      if (line.ends_with('\r')) line.pop_back();
    }
    return line;
  }

  void Note(const Happening& it) override {
    using enum Happening::Kind;
    const std::string name = Utf8(it.name);
    switch (it.kind) {
      case Program:
        return Print("program", {{"name", name}, {"bankroll", it.bankroll}});
      case Text:
        return Print("text", {{"x", it.at.x}, {"y", it.at.y}, {"text", name}});
      case Picture:
        return Print("picture",
                     {{"name", name}, {"record", it.record}, {"x", it.at.x}, {"y", it.at.y}});
      case Voice:
        return Print("voice", {{"name", name}, {"found", it.found}, {"speaker", Utf8(it.speaker)}});
      case Effect:
        return Print("effect", {{"name", name}, {"found", it.found}});
      case Music:
        return Print("music", {{"name", name}, {"found", it.found}});
    }
  }

  void Print(const char* event, const Json& fields) {
    // The time is the game's virtual clock, not the host's, so it repeats from run to run. It is
    // read from run_, which must therefore exist before anything is printed.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(run_->device().Now());
    Json line = {{"event", event}, {"ms", now.count()}};
    line.update(fields);
    std::cout << line << '\n';
  }

  std::optional<ScriptRun> run_;
};

std::chrono::minutes ParseClock(const std::string& text) {
  unsigned hour = 0;
  unsigned minute = 0;
  char more = 0;
  // The third field catches anything after the minutes, so "12:30x" converts three fields and is
  // refused, while "7:05" converts two and gives 425.
  if (std::sscanf(text.c_str(), "%2u:%2u%c", &hour, &minute, &more) != 2 || hour > 23 ||
      minute > 59) {
    throw CLI::ValidationError("--clock", "wants a time of day as HH:MM");
  }
  return std::chrono::minutes(hour * 60 + minute);
}

}  // namespace
}  // namespace krav

int main(int argc, char** argv) {
  krav::HostFolders folders = krav::DefaultHostFolders();
  krav::RunOptions options;
  CLI::App app("Plays The Tarravel of Poker Adventure from a script on standard input.");
  app.add_option("--data", folders.data, "The data directory")->required();
  app.add_option("--disc", folders.disc, "The disc, if not the one installed with this program");
  app.add_option("--seed", options.machine.seed, "The seed of all chance");
  app.add_option_function<std::string>(
      "--clock", [&](const std::string& text) { options.machine.clock = krav::ParseClock(text); },
      "The time of day at the start, as HH:MM");
  auto* start = app.add_option("--start", options.start, "The program to start in");
  // Player 0 leaves the list of players alone and selects nobody.
  app.add_option("--player", options.player)->needs(start)->check(CLI::Range(0, 6));
  app.add_option("--bankroll", options.bankroll)->needs(start);
  app.add_option("--stake", options.stake)->needs(start)->check(CLI::Range(1, INT16_MAX));
  app.add_option("--location", options.location)
      ->needs(start)
      ->check(CLI::Range(0, 12) | CLI::Range(90, 99));
  app.add_option("--book", options.book)->needs(start)->check(CLI::Range(1, 12));
  // The macro returns from main after a bad option or a request for help, so no run is started
  // then.
  CLI11_PARSE(app, argc, argv);
  return krav::Terminal().Play(folders, options);
}
