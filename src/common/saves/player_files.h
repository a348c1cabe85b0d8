// The eight files that each player may have, by extension. Every reader in this folder throws a
// FatalError that names the file when it is damaged.
#pragma once

#include <string_view>

#include "services/files.h"

namespace krav {

constexpr std::string_view kAdventureStateFile = ".gam";
constexpr std::string_view kLifetimeTotalsFile = ".vok";
constexpr std::string_view kLifetimeFlagsFile = ".ltr";
constexpr std::string_view kSavedBankrollFile = ".br";
constexpr std::string_view kTripHoursFile = ".tim";
constexpr std::string_view kSatelliteStateFile = ".sat";
constexpr std::string_view kTournamentStateFile = ".wce";
constexpr std::string_view kSoundSettingsFile = ".snd";

constexpr std::string_view kPlayerFiles[] = {
    kAdventureStateFile, kLifetimeTotalsFile, kLifetimeFlagsFile,   kSavedBankrollFile,
    kTripHoursFile,      kSatelliteStateFile, kTournamentStateFile, kSoundSettingsFile,
};

inline bool HasPlayerFile(const Files& files, int player, std::string_view extension) {
  return files.FileExists(files.PlayerFilePath(player, extension));
}
// Of the selected player.
inline bool HasPlayerFile(const Files& files, std::string_view extension) {
  return HasPlayerFile(files, files.selectedPlayer(), extension);
}
inline void DeletePlayerFile(Files& files, std::string_view extension) {
  files.DeleteFile(files.PlayerFilePath(extension));
}

}  // namespace krav
