// A run that starts in the hub.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "support/hub_trip.h"
#include "support/trip_files.h"

namespace krav::casino {

class Hotel : public testing::Test {
 protected:
  void Start(std::int32_t bankroll, Location location = Location::Entrance) {
    trip.reset();
    game.reset();
    game.emplace(sandbox, RunOptions{.start = "casino",
                                     .bankroll = bankroll,
                                     .location = static_cast<int>(location),
                                     .machine = machine});
    trip.emplace(*game);
  }

  // The last run must be over, or closing its window would save over these.
  void SetTrip(int roomNumber, bool ticketSold = false) {
    std::vector<int> lines(10);
    lines[0] = roomNumber;
    lines[1] = ticketSold ? 1 : 0;
    sandbox.Write("player1.gam", NumberLines(lines));
    // Every save of a trip has its bankroll, which the start then replaces.
    if (!sandbox.has("player1.br")) sandbox.Write("player1.br", BankrollBytes(0));
  }
  void SetTripHours(const std::string& hours) { sandbox.Write("player1.tim", hours + "\r\n"); }
  void PawnWatch() { sandbox.Write("player1.ltr", NumberLines({0, 1})); }

  // Puts the closed blackjack table in a program's place. It waits for a click, and hands back.
  void Replace(const std::string& program) {
    sandbox.WriteToDisc(program + ".chn", ReadHostFile(sandbox.folders().disc / "21.chn"));
  }

  Money bankroll() { return game->state().bankroll; }
  Location location() { return game->state().location; }
  Colour pixel(Point at) { return game->services().screen.page(Page::Front)[at]; }

  Sandbox sandbox;
  ScriptMachine machine;
  std::optional<Playthrough> game;
  std::optional<HubTrip> trip;
};

}  // namespace krav::casino
