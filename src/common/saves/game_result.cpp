/*
 * Writes and reads the work file by which one program tells the next how a game ended. A result is
 * four lines, the start time, buy-in, cash-out and game code, followed by the player's number and
 * then the bankroll when it has them. The champion's cards go into the same file as two lines,
 * with nothing to mark them, so the reader must know which of the two to expect.
 */
#include "common/saves/game_result.h"

#include <charconv>

#include "common/poker/card.h"
#include "common/saves/line_file.h"
#include "common/saves/players.h"
#include "platform/fatal_error.h"

namespace krav {
namespace {

constexpr Money kLargestAmount = 1'000'000'000'000;
constexpr int kOldResultLines = 4;

std::string WorkFile(const Files& files) { return files.WorkFilePath("tempfile"); }

std::string StartLine(const GameResult& result) {
  // ReadStartTime turns both tournament forms into 00:00:00.
  if (result.gameCode == GameCode::Satellite) return "0";
  if (result.gameCode == GameCode::Championship) return "";
  return result.startTime.text();
}

// Where hh:mm:ss has no number, it counts as 0.
TimeOfDay ReadStartTime(LineReader& lines) {
  const std::string text = lines.Text();
  const auto number = [&](std::size_t at, int limit) {
    // The clamp keeps substr from throwing on a short line, and from_chars leaves the 0 where it
    // finds no number. It does accept a minus sign, hence the test for negative values.
    const std::string digits = text.substr(std::min(at, text.size()), 2);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (value < 0 || value >= limit) throw lines.Damaged("is not a time of day");
    return value;
  };
  return {.hour = number(0, 24), .minute = number(3, 60), .second = number(6, 61)};
}

LineWriter ResultLines(const GameResult& result) {
  LineWriter lines;
  lines.Text(StartLine(result))
      .Whole(result.buyIn)
      .Whole(result.cashOut)
      .Whole(static_cast<int>(result.gameCode));
  // The four lines of old are all that a program which does not name the player writes.
  if (result.player == 0) return lines;
  // The player must come before the bankroll, since the reader tells the lines apart by position
  // alone.
  lines.Whole(result.player);
  if (result.bankroll) lines.Whole(*result.bankroll);
  return lines;
}

// Past the four lines of old, a result names its player, and may carry the money of the visit,
// which nothing else holds.
bool NamesAPlayer(const Files& files) {
  LineReader lines(files, WorkFile(files));
  for (int line = 0; line < kOldResultLines && !lines.AtEnd(); ++line) lines.Text();
  return !lines.AtEnd();
}

}  // namespace

void WriteGameResult(Files& files, const GameResult& result) {
  ResultLines(result).Save(files, WorkFile(files));
}

void KeepGameResult(Files& files, const GameResult& result) {
  ResultLines(result).Keep(files, WorkFile(files));
}

std::optional<GameResult> ReadGameResult(const Files& files) {
  if (!files.FileExists(WorkFile(files))) return std::nullopt;
  LineReader lines(files, WorkFile(files));
  // Braced initialisers are evaluated from left to right, so the fields must stay in the order of
  // the file's lines.
  GameResult result = {
      .startTime = ReadStartTime(lines),
      .buyIn = lines.Whole<Money>(0, kLargestAmount),
      .cashOut = lines.Whole<Money>(0, kLargestAmount),
      .gameCode = GameCode{lines.Whole(1, kGameCodes)},
      .player = lines.AtEnd() ? 0 : lines.Whole(1, kMaxPlayers),
  };
  if (result.player != 0 && !lines.AtEnd()) {
    // Unlike the buy-in and the cash-out, a bankroll may be negative.
    result.bankroll = lines.Whole<Money>(-kLargestAmount, kLargestAmount);
  }
  lines.ExpectEnd();
  return result;
}

std::optional<GameResult> ReadResultIfSound(const Files& files) {
  try {
    return ReadGameResult(files);
  } catch (const FileError&) {
    // Something that is not a readable file stands in its place.
    throw;
  } catch (const FatalError&) {
    // Damage is passed on when there are more than four lines; a shorter file counts as no result.
    if (NamesAPlayer(files)) throw;
    return std::nullopt;
  }
}

void WriteChampionCards(Files& files, ChampionCards cards) {
  LineWriter().Whole(cards[0]).Whole(cards[1]).Save(files, WorkFile(files));
}

ChampionCards ReadChampionCards(const Files& files) {
  LineReader lines(files, WorkFile(files));
  const ChampionCards cards = {lines.Whole(1, kCardsInDeck), lines.Whole(1, kCardsInDeck)};
  lines.ExpectEnd();
  return cards;
}

void DeleteWorkFile(Files& files) { files.DeleteFile(WorkFile(files)); }

}  // namespace krav
