// The one record that survives a hand-over. What must outlast the run goes into the player's files.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "services/location.h"

namespace krav {

// Whole dollars.
using Money = std::int64_t;

// The bankroll is kept in 32 bits, in memory and on disc alike, and stops at their limits.
constexpr std::int32_t BankrollOf(Money amount) {
  return static_cast<std::int32_t>(std::clamp<Money>(amount, INT32_MIN, INT32_MAX));
}

enum class SoundsMode { None = 0, Digitized = 1, PcSpeaker = 2 };
constexpr int kMaxVoiceVolume = 9;

// What a computer player may announce in words of their own.
enum class SeatAction { Call, Raise, Bet, AllIn, Fold, Lose, Won };
constexpr std::size_t kSeatActions = 7;

struct SeatVoice {
  std::string character;                      // two letters, or none for the human
  std::array<int, kSeatActions> lastTakes{};  // so that a phrase is varied
};

struct ChainState {
  // Where the user started from, and where the installation lies.
  std::string startDrive;
  std::string startDir;
  std::string dataDir;
  std::string mediaDir1;
  std::string mediaDir2;
  std::string programDir;
  int mouseXScale = 0;

  int playerNumber = 0;  // 1 to 6, or 0 while nobody is selected
  std::int32_t bankroll = 0;
  int stakeUnit = 0;  // coin, small bet, big blind or table number, by the program it is meant for
  int bookNumber = 0;
  Location location = Location::Entrance;
  std::string dealerName;

  bool suppressDebugBanner = false;
  bool soundDebug = false;
  bool forcePcSpeaker = false;
  SoundsMode soundsMode = SoundsMode::None;
  int voiceVolume = 0;
  bool soundBoardPresent = false;
  bool digitizedWanted = false;
  bool digitizedActive = false;
  bool musicDevicePresent = false;
  bool musicWanted = false;
  bool musicActive = false;
  bool musicPlaying = false;

  // The talk at a poker table; see seat_voices.h.
  std::array<SeatVoice, 10> seatVoiceCodes;  // by seat, from 1
  int voiceTableState = 0;                   // counts the hands
  bool actionClipsEnabled = false;
  int actionClipParity = 0;  // 1 when it is the odd seats' turn to talk
  std::array<int, kSeatActions> actionClipsLeft{};

  void AddToBankroll(Money amount) { bankroll = BankrollOf(bankroll + amount); }
};

}  // namespace krav
