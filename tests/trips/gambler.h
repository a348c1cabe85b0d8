// A player who starts with an empty data directory, begins every run at the launcher, and keeps
// her own account of what the game owes her.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "common/saves/lifetime.h"
#include "common/saves/trip.h"
#include "support/hub_trip.h"

namespace krav {

class Gambler {
 public:
  // Starts the game for the first time and registers.
  Gambler();

  // Each starts a new run. She hears the story only when she has no money from an earlier trip.
  void FlyOut();
  void Resume();

  // Goes there, clicks it, and answers the questions that follow.
  void Use(Hotspot hotspot, std::initializer_list<std::string_view> answers = {});
  // The same, where it changes her money by so much.
  void Trade(Hotspot hotspot, std::string_view answer, Money change);
  void CheckIn();
  void CallItADay();
  void Linger(std::chrono::minutes length);
  // Enters the summary of a game in her account, clicks it away and returns what she won.
  Money CollectResult(GameCode code);
  // For a game that ends with no summary.
  void Enter(GameCode code, Money won);

  // The run has ended well, and has left these trip files, as TripFiles lists them, her money
  // unless the list lacks it, and her statistics.
  void ExpectRunToLeave(std::string_view files);

  Playthrough& game() { return *game_; }
  const Sandbox& sandbox() const { return sandbox_; }
  Files& files() { return sandbox_.files(); }
  // Of all her runs.
  std::set<std::string> programsStarted() const;

  Money money = kStartingCash;

 private:
  void StartRun();
  Duration now() { return game().services().device.Now(); }
  void ExpectMoneyInHand();
  Money AmountAfter(std::string_view label) const;

  Sandbox sandbox_;
  std::optional<Playthrough> game_;
  std::optional<HubTrip> hotel_;
  std::set<std::string> earlierPrograms_;
  LifetimeTotals totals_{};
  Duration satDownAt_{};
};

}  // namespace krav
