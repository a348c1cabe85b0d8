// A data directory in the middle of a trip, and the way back into it through the launcher.
#pragma once

#include <map>
#include <memory>

#include "support/playthrough.h"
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

struct EventSoFar {
  int stage = 1;
  int playersLeft = 150;
  int handsPlayed = 50;
  int bigBlind = 100;
  int ante = 0;
  std::vector<int> stacks = std::vector<int>(9, 14'500);
};

inline void SaveEvent(const Sandbox& sandbox, const EventSoFar& event) {
  sandbox.Write("player1.wce",
                NumberLines({event.stage, 0, 0, event.playersLeft, 1, event.handsPlayed, 20}) +
                    "Sally\r\n" + NumberLines({3, 0, 4, 5, event.bigBlind, event.ante}) +
                    NumberLines(event.stacks));
}

inline void SaveSatellite(const Sandbox& sandbox) {
  sandbox.Write("player1.sat", NumberLines({12, 2}) + "George\r\n" +
                                   NumberLines({3, 0, 4, 5, 100}) +
                                   NumberLines(std::vector<int>(9, 1'000)));
}

// Starts the game as a user does and selects the first player, unless something goes wrong before.
inline std::unique_ptr<Playthrough> Resume(const Sandbox& sandbox) {
  auto game = std::make_unique<Playthrough>(sandbox, RunOptions{});
  if (game->complaints().empty()) game->ClickText("Select Player");
  if (game->complaints().empty() && game->program() == "game") game->ClickText("Ada");
  return game;
}

inline std::map<std::string, std::string> AllFiles(const Sandbox& sandbox) {
  std::map<std::string, std::string> files;
  for (const auto& file : std::filesystem::directory_iterator(sandbox.folders().data)) {
    files[file.path().filename()] = ReadHostFile(file);
  }
  return files;
}

}  // namespace krav
