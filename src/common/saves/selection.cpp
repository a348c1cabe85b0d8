#include "common/saves/selection.h"

#include "common/saves/lifetime.h"
#include "common/saves/player_files.h"
#include "common/saves/trip.h"

namespace krav {

void UseSoundSettings(ChainState& state, SoundSettings settings) {
  state.soundsMode = settings.soundsMode;
  state.voiceVolume = settings.voiceVolume;
  state.digitizedWanted = settings.wantsSoundBoard();
  state.musicWanted = settings.wantsSoundBoard();
  state.digitizedActive = state.soundBoardPresent && state.digitizedWanted;
  state.musicActive = state.musicDevicePresent && state.musicWanted;
}

void SelectPlayer(Files& files, ChainState& state, int playerNumber) {
  UseSoundSettings(state, ReadSoundSettings(files, playerNumber).value_or(SoundSettings{}));
  state.playerNumber = playerNumber;
  // Damaged totals are better found now than when a game has been played, and any damage before
  // anything is written.
  const LifetimeTotals totals = ReadLifetimeTotals(files);
  state.bankroll = ReadSavedBankroll(files).value_or(state.bankroll);
  if (!HasPlayerFile(files, kLifetimeTotalsFile)) WriteLifetimeTotals(files, totals);
}

}  // namespace krav
