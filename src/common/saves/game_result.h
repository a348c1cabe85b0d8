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
  // What the player's bankroll comes to once the visit is settled. A result of a game under way
  // carries it, so that its saved bankroll need not change until then; one without it left the
  // saved bankroll holding its cash-out already. Only a result that names its player has it.
  std::optional<Money> bankroll;

  Money won() const { return cashOut - buyIn; }

  friend bool operator==(const GameResult&, const GameResult&) = default;
};

void WriteGameResult(Files& files, const GameResult& result);
// For a result kept up to date at every move: see Files::KeepFile.
void KeepGameResult(Files& files, const GameResult& result);
// None when no game has just ended. The file stays until DeleteWorkFile.
std::optional<GameResult> ReadGameResult(const Files& files);
// The same, but a work file that holds no sound result of the four lines of old counts as none,
// since its money is in the saved bankroll. A result that names its player, and anything but a
// readable file in its place, is damage: the money of a visit may be in it alone.
std::optional<GameResult> ReadResultIfSound(const Files& files);

// The numbers, 1 to 52, of the two hole cards that won the championship.
using ChampionCards = std::array<int, 2>;

void WriteChampionCards(Files& files, ChampionCards cards);
ChampionCards ReadChampionCards(const Files& files);

void DeleteWorkFile(Files& files);

}  // namespace krav
