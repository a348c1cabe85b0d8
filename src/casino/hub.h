// All that the hub knows while it runs, and the few things that every action does with it.
#pragma once

#include <optional>
#include <string_view>

#include "casino/places.h"
#include "common/scenes/captions.h"
#include "common/scenes/figure.h"
#include "common/scenes/traveller.h"
#include "services/services.h"

namespace krav::casino {

// Where the scene loop goes on after an action. Each of the first four runs into the next.
enum class Next {
  EnterLocation,  // arrives in a new place
  ShowLocation,   // wipes the screen
  DrawScene,      // draws the place afresh and checks whether the trip is over
  InputLoop,      // waits for the player
  WalkToClick,    // takes the click as a walk after all
};

// How long the staff take to look up, to add something, and at the front desk to finish their work.
constexpr int kLookUpTicks = 6;
constexpr int kAfterthoughtTicks = 9;
constexpr int kFrontDeskTicks = 18;

struct Hub : Traveller {
  explicit Hub(Services& resident);

  Location location() const { return services.state.location; }
  Money bankroll() const { return services.state.bankroll; }
  Floors floors() const { return {currentFloor, RoomFloor(adventure.roomNumber), maidFloor}; }

  void Pay(Money amount) { services.state.AddToBankroll(-amount); }
  void Receive(Money amount) { services.state.AddToBankroll(amount); }
  // A random part of the bankroll, in whole units: luck here favours the poor.
  Money DrawShareOfBankroll(Money unit);

  void Pause(int ticks) { services.clock.PauseTicks(ticks); }
  void Say(const Character& speaker, std::string_view text, int mouthMoves) {
    SpeakLine(services, speaker, text, mouthMoves);
  }
  void WalkTo(int x) { figure.Walk(x > figure.x() ? Side::Right : Side::Left, x); }
  void WalkToCounter(int x);
  void ShowInventory();

  // The ways for an action to end.
  Next Resume(Side facing);
  Next GoTo(Entry entry);
  Next LeaveBy(Side edge);
  // A wipe, StartProgram, and ApologiseFor should that return.
  Next HandOver(std::string_view program);

  // Saves the trip first. Returns only if the program cannot be started.
  void StartProgram(std::string_view program);
  Next ApologiseFor(std::string_view program);

  // Does nothing once the trip is over.
  void SavePlayerState();

  Services& services;
  ImageArchive pictures;
  Figure figure;
  double tripHours;
  bool tripOver = false;

  // None of the rest is saved, so it starts afresh after every game.
  int walkTarget = 0;
  // After an entry away from the edges, the arrow keys keep the figure there until the next click.
  std::optional<Spot> heldSpot;
  Floor currentFloor = kCasinoFloor;
  std::optional<Floor> maidFloor;
  bool compEarned = false;
  bool uncleHarryWired = false;
  bool messageLight = false;
  bool showTicket = false;
  bool tipsHeard = false;
  bool cardOnFloor = false;
  bool chipsOnFloor = false;
};

}  // namespace krav::casino
