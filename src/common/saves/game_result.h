// The work file "tempfile", in which a game tells the next program how it ended. It holds either a
// GameResult, for the casino, or the ChampionCards, for the champion's ending.
#pragma once

#include <array>
#include <optional>

#include "services/clock.h"
#include "services/files.h"

namespace krav {

enum class GameCode {
  Slots = 1,
  VideoPoker,
  Blackjack,
  Holdem,
  Omaha,
  Stud,
  Satellite,
  Championship,
};
constexpr int kGameCodes = 8;

// Tournaments are counted in entries, all other games in hours.
constexpr bool IsTournament(GameCode game) { return game >= GameCode::Satellite; }

struct GameResult {
  TimeOfDay startTime;  // not kept for a tournament
  Money buyIn = 0;
  Money cashOut = 0;
  GameCode gameCode = GameCode::Slots;
  // Whose visit it was. A program that does not say leaves a result for whoever plays next.
  int player = 0;

  Money won() const { return cashOut - buyIn; }

  friend bool operator==(const GameResult&, const GameResult&) = default;
};

void WriteGameResult(Files& files, const GameResult& result);
// None when no game has just ended. The file stays until DeleteWorkFile.
std::optional<GameResult> ReadGameResult(const Files& files);
// The same, but a work file that holds no sound result counts as none. The money of a result is
// saved with it, so one that cannot be read costs only statistics. Anything but a readable file in
// its place is still damage.
std::optional<GameResult> ReadResultIfSound(const Files& files);

// The numbers, 1 to 52, of the two hole cards that won the championship.
using ChampionCards = std::array<int, 2>;

void WriteChampionCards(Files& files, ChampionCards cards);
ChampionCards ReadChampionCards(const Files& files);

void DeleteWorkFile(Files& files);

}  // namespace krav
