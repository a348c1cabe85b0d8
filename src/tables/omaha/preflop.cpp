// The computer players before the flop, who go by their starting score alone.
#include "tables/omaha/players.h"

namespace krav::omaha {
namespace {

using enum Action;

constexpr int kPremiumScore = 20;
constexpr int kStrongScore = 30;
constexpr int kPlayableScore = 44;

// The worst scores that are still played while nobody has raised.
struct Standards {
  int raise = 0;
  int raiseFirstIn = 0;  // when everybody before has folded
  int call = 0;
};

constexpr Standards kStandardsByPosition[] = {
    {30, 30, 44},  // the small blind
    {},            // the big blind, who has the option instead
    {25, 25, 38}, {25, 25, 38}, {30, 30, 40}, {30, 30, 40},
    {32, 42, 42}, {32, 42, 42}, {35, 45, 44},  // the button
};

constexpr int kFirstToAct = 3;

Action WhileUnraised(const Turn& turn, int startScore) {
  const int position = turn.table.positionOf(turn.seat);
  const Standards& standards = kStandardsByPosition[position - 1];
  const bool firstIn = turn.table.outCount() == position - kFirstToAct;
  if (startScore <= (firstIn ? standards.raiseFirstIn : standards.raise)) return Raise;
  return CallElseFold(startScore <= standards.call);
}

Action FacingARaise(const Turn& turn, int startScore) {
  const Table& table = turn.table;
  if (startScore <= kPremiumScore) return Raise;
  if (startScore <= kStrongScore) return RaiseElseCall(turn.raises() == 1);
  return CallElseFold(startScore <= kPlayableScore &&
                      table[turn.seat].roundBet > table.stakeUnit / 2);
}

}  // namespace

Action PreflopDecision(const Turn& turn) {
  const int startScore = OmahaStartScore(turn.cards);
  if (turn.isOption) return BetElseCheck(startScore <= kPremiumScore);
  return turn.raises() == 0 ? WhileUnraised(turn, startScore) : FacingARaise(turn, startScore);
}

}  // namespace krav::omaha
