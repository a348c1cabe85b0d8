// Thousands of hands at any poker table, played by a bot through the real program, while an
// auditor works out for itself who should have been paid what.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/script_run.h"
#include "support/sandbox.h"
#include "tables/engine/hand_observer.h"

namespace krav {

// What the auditor must know of a table. The defaults are those of limit hold'em.
struct HouseRules {
  bool exactlyTwoOwnCards = false;
  Money smallestChip = 1;
  Money largestRake = 35;
  Money tip = 1;
  bool oddChipsLeaveTheTable = false;
  bool noLimit = false;
};

class HandAudit : public HandObserver {
 public:
  explicit HandAudit(HouseRules rules = {}) : rules_(rules) {}

  void Acted(const Table& table, Seat seat, Money putIn) override;
  void RoundEnded(const Table& table) override;
  void HandEnded(const Table& table, const PerSeat<Cards>& seatCards) override;

  std::vector<std::string> faults;
  // To show that the hard cases came up.
  int hands = 0;
  int sidePots = 0;
  int splitPots = 0;
  int shortRaisesAnswered = 0;  // by seats that had bet, called or posted a big blind before them

 private:
  struct Pot {
    Money amount = 0;
    std::vector<Seat> eligible;
  };

  void Expect(bool holds, const std::string& fault);
  void CheckCards(const Table& table, const PerSeat<Cards>& seatCards);
  // Nobody wins more from another seat than it has matched of what that seat put in.
  void CheckWinnings(const Table& table);
  bool isFullRaise(const Table& table, Money raise) const;
  bool reached(Seat seat, std::size_t round, Money level) const;
  std::vector<Pot> Pots() const;
  std::vector<Seat> Winners(const Pot& pot, const Table& table,
                            const PerSeat<Cards>& seatCards) const;
  void Share(Money amount, const std::vector<Seat>& winners, const Table& table,
             PerSeat<Money>& stacks) const;

  HouseRules rules_;
  std::vector<Table> rounds_;  // of this hand, as each ended
  PerSeat<bool> hasBet_{};     // or called, in the round that is being bet
};

using WatchedProgram = std::function<void(Services&, HandObserver*)>;

// One visit of up to so many hands, which is shorter if the program hands over first. Returns the
// name of the program that it hands over to, which is not run, or nothing if the run ends.
std::string Soak(const Sandbox& sandbox, RunOptions options, const WatchedProgram& program,
                 int hands, HandObserver& observer);

}  // namespace krav
