// Player 1's tournaments, to set one up before a run and to see what a run has left.
#pragma once

#include "support/sandbox.h"
#include "tables/qualifr/satellite_state.h"

namespace krav {

class TournamentFiles {
 public:
  static constexpr std::int32_t kBankroll = 12'000;

  // Writes the trip that the tournament is part of.
  TournamentFiles();

  Sandbox& sandbox() { return sandbox_; }
  Files& files() { return files_; }

  TournamentState event() const { return ReadTournamentState(files_); }
  void SetEvent(const TournamentState& event) { WriteTournamentState(files(), event); }
  TournamentState satellite() const { return qualifr::ReadSatelliteState(files_).value(); }
  void SetSatellite(const TournamentState& state) { qualifr::WriteSatelliteState(files(), state); }

  // Presets the championship's deck so that this seat makes four aces, as long as no player joins
  // or leaves the table.
  void RigDeckFor(Seat winner);

 private:
  Sandbox sandbox_;
  const Drives drives_{sandbox_.folders()};
  const ChainState state_ = {.dataDir = std::string(kDataDirectory), .playerNumber = 1};
  Files files_{drives_, state_};
};

}  // namespace krav
