/*
 * Stores a trip in separate files for the hotel state, the hours and the bankroll, and removes
 * them when it ends. The first two are lines of text that must be read in the order they were
 * written, while the bankroll is a binary record. The files depend on each other: a missing
 * bankroll is normal without a trip, but damage while the hotel state exists.
 */
#include "common/saves/trip.h"

#include "common/saves/line_file.h"
#include "common/saves/player_files.h"
#include "common/saves/room_numbers.h"
#include "platform/little_endian.h"

namespace krav {
namespace {

constexpr double kLongestTrip = 1e6;
constexpr std::size_t kBankrollSize = sizeof(std::int32_t);

// Empty when the file is absent. Only the first record is used.
std::string ReadBankrollRecords(const Files& files, int player) {
  const std::string path = files.PlayerFilePath(player, kSavedBankrollFile);
  if (!files.FileExists(path)) {
    // Every save of a trip writes the bankroll with it.
    if (HasPlayerFile(files, player, kAdventureStateFile)) {
      throw files.Damaged(path, "it is missing, and a trip is under way");
    }
    return {};
  }
  std::string bytes = files.ReadFile(path);
  // An empty file is refused here, so an empty result can only mean that there is no file.
  if (bytes.empty() || bytes.size() % kBankrollSize != 0) {
    throw files.Damaged(path, "it has the wrong length");
  }
  return bytes;
}

}  // namespace

AdventureState ReadAdventureState(const Files& files) {
  AdventureState adventure;
  if (!HasPlayerFile(files, kAdventureStateFile)) return adventure;
  LineReader lines(files, files.PlayerFilePath(kAdventureStateFile));
  adventure.roomNumber = lines.Whole(0, INT16_MAX);
  // 0 passes as not yet checked in. 1415 is accepted, but 1305 is on the floor that does not
  // exist, and 1421 is past the last door.
  if (adventure.roomNumber != 0 && !IsGuestRoom(adventure.roomNumber)) {
    throw lines.Damaged("is not a room of the hotel");
  }
  adventure.ticketSold = lines.Flag();
  adventure.magazineFound = lines.Flag();
  // The flags have no labels, so their place in the array is their place in the file. Reordering
  // the books would change what existing files mean.
  for (bool& bought : adventure.bookFlags) bought = lines.Flag();
  lines.ExpectEnd();
  return adventure;
}

void WriteAdventureState(Files& files, const AdventureState& adventure) {
  LineWriter lines;
  lines.Whole(adventure.roomNumber).Flag(adventure.ticketSold).Flag(adventure.magazineFound);
  for (const bool bought : adventure.bookFlags) lines.Flag(bought);
  lines.Save(files, files.PlayerFilePath(kAdventureStateFile));
}

double ReadTripHours(const Files& files, int player) {
  if (!HasPlayerFile(files, player, kTripHoursFile)) return 0;
  LineReader lines(files, files.PlayerFilePath(player, kTripHoursFile));
  const double tripHours = lines.Fraction(0, kLongestTrip);
  lines.ExpectEnd();
  return tripHours;
}

void WriteTripHours(Files& files, int player, double tripHours) {
  LineWriter().Fraction(tripHours).Save(files, files.PlayerFilePath(player, kTripHoursFile));
}

std::optional<std::int32_t> ReadSavedBankroll(const Files& files, int player) {
  const std::string records = ReadBankrollRecords(files, player);
  if (records.empty()) return std::nullopt;
  // A debt is kept in two's complement, and the hub's rules say what it means.
  return ReadLittleEndian<std::int32_t>(records);
}

void WriteSavedBankroll(Files& files, int player, Money bankroll) {
  const std::string path = files.PlayerFilePath(player, kSavedBankrollFile);
  // The helper is asked only when the file exists, because during a trip it throws on a missing
  // one. A file of the wrong length still throws and is not overwritten.
  std::string records = files.FileExists(path) ? ReadBankrollRecords(files, player) : "";
  // Only the first four bytes change, and any further records are written back as they were. On an
  // empty string this simply inserts the record.
  records.replace(0, kBankrollSize, LittleEndian(BankrollOf(bankroll)));
  files.WriteFile(path, records);
}

void EndTrip(Files& files) {
  files.Together([&] {
    for (const std::string_view extension :
         {kAdventureStateFile, kTripHoursFile, kSatelliteStateFile, kTournamentStateFile}) {
      DeletePlayerFile(files, extension);
    }
  });
}

void EndTripPenniless(Files& files) {
  // The bankroll goes in the same group as the trip, because a hotel state left without it would
  // make the next bankroll read throw.
  files.Together([&] {
    EndTrip(files);
    DeletePlayerFile(files, kSavedBankrollFile);
  });
}

}  // namespace krav
