// Player 1's tournaments, to set one up before a run and to see what a run has left.
#pragma once

#include "support/sandbox.h"
#include "tables/qualifr/satellite_state.h"

namespace krav {

// Presets the championship's deck so that this seat makes four aces, as long as no player joins or
// leaves the table of the saved event.
void RigDeckFor(const Sandbox& sandbox, Seat winner);

class TournamentFiles {
 public:
  static constexpr std::int32_t kBankroll = 12'000;

  // Writes the trip that the tournament is part of, in a sandbox in `parent`.
  explicit TournamentFiles(const std::filesystem::path& parent = InMemory());

  Sandbox& sandbox() { return sandbox_; }
  Files& files() const { return sandbox_.files(); }

  TournamentState event() const { return ReadTournamentState(files()); }
  void SetEvent(const TournamentState& event) { WriteTournamentState(files(), event); }
  TournamentState satellite() const { return qualifr::ReadSatelliteState(files()).value(); }
  // With the bankroll of the start, since a satellite is only entered with its fee in hand.
  void SetSatellite(const TournamentState& state);

 private:
  Sandbox sandbox_;
};

}  // namespace krav
