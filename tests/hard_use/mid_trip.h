// A data directory in the middle of a trip, and the way back into it through the launcher.
#pragma once

#include <map>
#include <memory>

#include "support/main_menu.h"
#include "support/trip_files.h"

namespace krav {

constexpr int kSavedBankroll = 30'000;

inline void SaveTrip(const Sandbox& sandbox) {
  RegisterWoman(sandbox);
  sandbox.Write("player1.gam", NumberLines({1415, 0, 1, 1, 1, 1, 0, 0, 0, 0}));
  sandbox.Write("player1.br", BankrollBytes(kSavedBankroll));
  sandbox.Write("player1.ltr", NumberLines({0, 0}));
  sandbox.Write("player1.tim", " 2.5 \r\n");
  sandbox.Write("player1.snd", NumberLines({1, 1, 1, 6}));
}

// Starts the game as a user does and selects Ada, unless something goes wrong before.
inline std::unique_ptr<Playthrough> Resume(const Sandbox& sandbox) {
  auto game = std::make_unique<Playthrough>(sandbox, RunOptions{});
  PlayAs(*game, "Ada");
  return game;
}

// What is in the data directory: the contents of each file, and what each other entry is.
inline std::map<std::string, std::string> AllFiles(const Sandbox& sandbox) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.folders().data)) {
    std::string& seen = files[entry.path().filename()];
    if (entry.is_symlink()) {
      seen = "link to " + fs::read_symlink(entry).string();
    } else if (entry.is_directory()) {
      seen = "directory";
    } else if (entry.is_fifo()) {
      seen = "pipe";
    } else {
      seen = ReadHostFile(entry);
    }
  }
  return files;
}

}  // namespace krav
