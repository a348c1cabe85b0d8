/*
 * Keeps the player list as fixed-width records with nothing between them, so that a player's
 * number is only a position. One table of columns drives both reading and writing. Because that
 * number also appears in file paths and in a leftover game result, deleting a player rewrites the
 * list, renumbers the result and shifts the later players' files, all within one group.
 */
#include "common/saves/players.h"

#include "common/saves/game_result.h"
#include "common/saves/player_files.h"
#include "common/text/layout.h"
#include "platform/ascii.h"

namespace krav {
namespace {

struct Field {
  std::string PlayerRecord::*text;
  int width;
};

constexpr Field kFields[] = {
    {&PlayerRecord::firstName, 15}, {&PlayerRecord::lastName, 15}, {&PlayerRecord::nickname, 15},
    {&PlayerRecord::city, 15},      {&PlayerRecord::state, 15},    {&PlayerRecord::sex, 1},
    {&PlayerRecord::age, 2},
};
// Five columns of 15, one of 1 and one of 2 make 78. A change to the table must change this too.
constexpr std::size_t kRecordSize = 78;

std::string ListPath(const Files& files) { return files.DataFilePath("players", ".dat"); }

// Gives the player before `playerNumber` the same files, and no others.
void CopyFilesDown(Files& files, int playerNumber) {
  for (const std::string_view extension : kPlayerFiles) {
    const std::string from = files.PlayerFilePath(playerNumber, extension);
    const std::string to = files.PlayerFilePath(playerNumber - 1, extension);
    if (files.FileExists(from)) {
      files.WriteFile(to, files.ReadFile(from));
    } else {
      // Without this, the moved player would inherit a file from whoever had the number before.
      files.DeleteFile(to);
    }
  }
}

// A game's result that a stopped run left goes with the player who played it.
void RenumberLeftoverResult(Files& files, int deleted) {
  std::optional<GameResult> result = ReadResultIfSound(files);
  // A result that names no player carries 0, which is below every valid number, so it is left
  // alone.
  if (!result || result->player < deleted) return;
  if (result->player == deleted) {
    DeleteWorkFile(files);
  } else {
    --result->player;
    WriteGameResult(files, *result);
  }
}

}  // namespace

std::string PlayerRecord::fullName() const {
  return firstName + (nickname.empty() ? " " : " \"" + nickname + "\" ") + lastName;
}

std::string PlayerRecord::home() const {
  return city + (city.empty() || state.empty() ? "" : ", ") + state;
}

std::vector<PlayerRecord> ReadPlayers(const Files& files) {
  const std::string path = ListPath(files);
  if (!files.FileExists(path)) return {};
  const std::string bytes = files.ReadFile(path);
  // Zero bytes would pass the remainder test below. A list of nobody is kept as no file at all.
  if (bytes.empty()) throw files.Damaged(path, "it is empty");
  if (bytes.size() % kRecordSize != 0) throw files.Damaged(path, "a record is incomplete");
  if (bytes.size() / kRecordSize > kMaxPlayers) throw files.Damaged(path, "it is too long");

  std::vector<PlayerRecord> players(bytes.size() / kRecordSize);
  std::string_view rest = bytes;
  for (PlayerRecord& player : players) {
    for (const Field& field : kFields) {
      player.*field.text = TrimmedRight(rest.substr(0, field.width));
      rest.remove_prefix(field.width);
    }
  }
  return players;
}

PlayerRecord ReadPlayerRecord(const Files& files, int playerNumber) {
  const std::vector<PlayerRecord> players = ReadPlayers(files);
  if (playerNumber < 1 || playerNumber > std::ssize(players)) {
    throw files.Damaged(ListPath(files), "player " + std::to_string(playerNumber) + " is missing");
  }
  return players[playerNumber - 1];
}

void WritePlayers(Files& files, const std::vector<PlayerRecord>& players) {
  if (players.empty()) {
    files.DeleteFile(ListPath(files));
    return;
  }
  std::string bytes;
  for (const PlayerRecord& player : players) {
    for (const Field& field : kFields) {
      // A text longer than its column is cut, since one extra byte would shift every column after
      // it.
      bytes += PaddedRight((player.*field.text).substr(0, field.width), field.width);
    }
  }
  files.WriteFile(ListPath(files), bytes);
}

void DeletePlayer(Files& files, int playerNumber) {
  // Read before the group opens, so that a damaged list throws while nothing has changed yet.
  std::vector<PlayerRecord> players = ReadPlayers(files);
  if (playerNumber < 1 || playerNumber > std::ssize(players)) return;
  players.erase(players.begin() + (playerNumber - 1));
  files.Together([&] {
    WritePlayers(files, players);
    RenumberLeftoverResult(files, playerNumber);
    // Going upwards copies each slot before it is overwritten: deleting player 2 moves 3 to 2, 4
    // to 3, 5 to 4 and 6 to 5. Slot 6 would then still hold its old files, so it is cleared
    // afterwards.
    for (int later = playerNumber + 1; later <= kMaxPlayers; ++later) CopyFilesDown(files, later);
    for (const std::string_view extension : kPlayerFiles) {
      files.DeleteFile(files.PlayerFilePath(kMaxPlayers, extension));
    }
  });
}

}  // namespace krav
