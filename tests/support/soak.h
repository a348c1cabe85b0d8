// Thousands of hands at any poker table, played by a bot through the real program, while an
// auditor works out for itself who should have been paid what.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "script/script_run.h"
#include "support/sandbox.h"
#include "tables/engine/hand_observer.h"

namespace krav {

// The house's cut, taken once a hand when the given round of betting closes: a little from every
// pot at the low stakes, and a fee on each new dealer's first hand at the others.
struct HouseRake {
  Street round = Street::Preflop;
  // At the low stakes, a pot of no more than the blinds goes unraked.
  bool sparesTheBlinds = true;
};

Money RakeDue(const HouseRake& rake, Money stakeUnit, int handsPlayed, Money pot);

enum class OddChips {
  ToWinnersFromTheButton,  // a chip each, round the winners clockwise from the button
  LeaveTheTable,
};

// The house's rules of money at a table: what the auditor takes as given.
struct HouseRules {
  bool exactlyTwoOwnCards = false;
  Money smallestChip = 1;
  OddChips oddChips = OddChips::ToWinnersFromTheButton;
  // A layer too small to give each winner a chip goes whole to the first after the button.
  bool smallSplitsGoWhole = false;
  std::optional<HouseRake> rake;
  // Whoever takes a whole pot above this, or the main pot of a showdown alone, gives the dealer a
  // dollar.
  std::optional<Money> tipAbove;
  // Only to tell a short all-in: at no limit a full raise is a big blind, at a limit a full bet.
  bool noLimit = false;
};

HouseRules HoldemHouse(Money stakeUnit);
HouseRules OmahaHouse(Money stakeUnit);
HouseRules StudHouse();
HouseRules TournamentHouse(Money smallestChip);

class HandAudit : public HandObserver {
 public:
  explicit HandAudit(HouseRules rules = {}) : rules_(std::move(rules)) {}

  void Acted(const Table& table, Seat seat, Money putIn) override;
  void RoundEnded(const Table& table) override;
  void HandEnded(const Table& table, const PerSeat<Cards>& seatCards) override;

  std::vector<std::string> faults;
  // To show that the hard cases came up.
  int hands = 0;
  int sidePots = 0;
  int splitPots = 0;
  // Hands in which a seat went all in for less than a full raise and somebody put chips in after.
  int shortAllInsAnswered = 0;

 private:
  // A part of the pot that the seats which reached it play for.
  struct Layer {
    Money amount = 0;
    std::vector<Seat> eligible;
  };

  void Expect(bool holds, const std::string& fault);
  void CheckCards(const Table& table, const PerSeat<Cards>& seatCards);
  void CheckRake(const Table& table);
  std::vector<Layer> Layers(const Table& table) const;
  std::vector<Seat> Winners(const Layer& layer, const Table& table,
                            const PerSeat<Cards>& seatCards) const;
  void Share(Money amount, const std::vector<Seat>& winners, const Table& table,
             PerSeat<Money>& stacks) const;

  // What the table showed of the hand being played as each round closed.
  struct Hand {
    int rounds = 0;
    PerSeat<Money> startStacks{};
    PerSeat<Money> putIn{};
    PerSeat<Money> putInWhenRaked{};  // by the end of the round that was raked
    PerSeat<bool> live{};
    Money rake = 0;
    bool raked = false;
    // In the round being bet.
    bool shortAllIn = false;
    bool shortAllInAnswered = false;
  };

  HouseRules rules_;
  Hand hand_;
};

using WatchedProgram = std::function<void(Services&, HandObserver*)>;

// One visit of up to so many hands, which is shorter if the program hands over first. Returns the
// name of the program that it hands over to, which is not run, or nothing if the run ends.
std::string Soak(const Sandbox& sandbox, RunOptions options, const WatchedProgram& program,
                 int hands, HandObserver& observer);

}  // namespace krav
