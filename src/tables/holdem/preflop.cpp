// The computer players before the flop.
#include <optional>

#include "tables/holdem/players.h"

namespace krav::holdem {
namespace {

using enum Action;

// Against a loose human, every playable hand is played as one group better.
StartingHand PreflopHandClass(const Turn& turn) {
  StartingHand hand = ClassifyStartingHand(turn.cards[0], turn.cards[1]);
  // Lower groups are better. A group 7 hand counts as 6, which OpenInTheMiddle calls instead of
  // folding. Group 1 has nowhere to go, and kWorstGroup is left alone so that unplayable hands
  // stay unplayable.
  if (turn.table.humanIsLoose && hand.group > 1 && hand.group < kWorstGroup) --hand.group;
  return hand;
}

// The Turn base is built before the members, so their initialisers can read its table and seat.
// The members are worked out once and hold for this one decision.
struct Spot : Turn {
  explicit Spot(const Turn& turn)
      : Turn(turn),
        hand(PreflopHandClass(turn)),
        position(table.positionOf(seat)),
        folded(table.outCount()) {}

  bool hasFolded(int otherPosition) const { return table[table.seatAtPosition(otherPosition)].out; }
  // Both callers ask on behalf of the big blind. With seven of the nine seats out and the small
  // blind still in, the small blind is the one rival left.
  bool onlyBlindsLeft() const { return folded == 7 && !hasFolded(kSmallBlind); }
  int raiserPosition() const { return table.positionOf(table.lastRaiser); }
  bool worthARaise() const { return hand.group <= 3 || hand.is({"KQ", "AJ"}); }

  StartingHand hand;
  int position;
  int folded;
};

Action OpenEarly(const Spot& spot, Chance& chance) {
  const StartingHand& hand = spot.hand;
  const bool suitedConnector = hand.isSuited && hand.isConnected();
  if (hand.is({"JJ"})) return Call;
  // A whim of 0 calls, 1 raises and 2 falls through to the group rules. A group 4 pair therefore
  // raises one time in three, while a group 2 pair raises two times in three. JJ has to be taken
  // out first, or it would be drawn into this.
  if (hand.group <= 4 && (hand.isPair() || suitedConnector)) {
    const int whim = chance.Below(3);
    if (whim < 2) return whim == 0 ? Call : Raise;
  }
  if (hand.group <= 2 || hand.is({"AQ"})) return Raise;
  if (hand.group <= 4) return Call;
  constexpr Action kAnything[] = {Raise, Call, Fold};
  return hand.group == 5 && suitedConnector ? chance.Pick(kAnything) : Fold;
}

Action OpenInTheMiddle(const Spot& spot) {
  return spot.worthARaise() ? Raise : CallElseFold(spot.hand.group <= 6);
}

// In a crowded pot small suited connectors gain, and big cards with a weak kicker lose.
std::optional<Action> OpenIntoACrowd(const Spot& spot) {
  // Both rules need at most one seat out. In any other case the result is empty and the caller's
  // own rules carry on.
  if (spot.folded < 2 && spot.hand.suited({"87", "76", "65"})) return Raise;
  if (spot.folded < 2 && spot.hand.offsuit({"AT", "KT"})) return Fold;
  return std::nullopt;
}

Action OpenLate(const Spot& spot, Chance& chance) {
  if (spot.worthARaise()) return Raise;
  if (spot.hand.group == 4 && chance.OneIn(3)) return Raise;
  if (spot.hand.group > 6) return Fold;

  // Seats 3 up to the one before this have acted, and without a raise those not out have called.
  // In position 8 with three seats out, that gives 8 - 3 - 3 = 2 callers. The last line raises
  // only when the count is 0.
  const int callers = spot.position - 3 - spot.folded;
  const bool earlySeatsFolded = spot.hasFolded(3) && spot.hasFolded(4);
  if (callers == 1 && (spot.position == 7 || earlySeatsFolded) && spot.hand.is({"KJ", "QJ"})) {
    return Raise;
  }
  return OpenIntoACrowd(spot).value_or(RaiseElseCall(callers == 0));
}

Action OpenOnTheButton(const Spot& spot) {
  // This goes ahead of the group rules, so an offsuit AT or KT can be folded here even if its
  // group would be good enough to call.
  if (const std::optional<Action> action = OpenIntoACrowd(spot)) return *action;
  // Six out leaves the button and the two blinds, so nobody has called and the raise reaches down
  // to group 8 instead of group 4.
  if (spot.folded == 6 && spot.hand.group <= 8) return Raise;
  if (spot.hand.group <= 4) return Raise;
  return CallElseFold(spot.hand.group <= 7);
}

Action OpenAgainstTheBigBlind(const StartingHand& hand) {
  if (hand.group <= 2 || hand.is({"99", "88", "AQ", "KQ", "AJ", "AT"})) return Raise;
  if (hand.group <= 8) return Call;
  return CallElseFold(hand.is({"64", "75", "86", "97", "96", "T6", "T7", "J7", "Q8", "Ax"}) ||
                      hand.suited({"95"}));
}

// With callers in the pot, the small blind raises whatever it plays at all.
Action OpenInTheSmallBlind(const Spot& spot) {
  // Seven out leaves only the big blind to beat, which calls for a far wider list of hands.
  if (spot.folded == 7) return OpenAgainstTheBigBlind(spot.hand);
  return spot.hand.group <= 8 ? Raise : Fold;
}

Action Unraised(const Spot& spot, Chance& chance) {
  // Loose players are dealt with before position counts. A loose raiser with a whim of 2, one time
  // in three, goes on to the rules below like anyone else.
  if (spot.isLooseRaiser()) {
    const int whim = chance.Below(3);
    if (whim < 2) return whim == 0 ? Raise : Call;
  }
  if (spot.isLooseCaller()) {
    return spot.hand.isPair() ? Raise : CallElseFold(spot.hand.group < kWorstGroup);
  }
  // The position tests climb, each giving only its upper bound. The small blind must be taken out
  // first, or it would pass the test for the early seats.
  if (spot.position == kSmallBlind) return OpenInTheSmallBlind(spot);
  if (spot.position <= 4) return OpenEarly(spot, chance);
  if (spot.position <= 6) return OpenInTheMiddle(spot);
  return spot.position < kButton ? OpenLate(spot, chance) : OpenOnTheButton(spot);
}

// For a seat that has chips in the pot already.
std::optional<Action> DefendInvestment(const Spot& spot) {
  const StartingHand& hand = spot.hand;
  const Money unit = spot.table.stakeUnit;
  const Money invested = spot.table[spot.seat].roundBet;
  if (invested == unit && spot.toCall == 2 * unit) {
    return CallElseFold(hand.is({"JJ"}) || hand.suited({"AK"}));
  }
  // Two units are in and the price stands at four. Beyond groups 1 and 2, a pair or a listed
  // suited hand calls only with fewer than five seats out, that is with at least five players
  // still in.
  if (invested == 2 * unit && spot.toCall == 2 * unit) {
    const bool drawsWell = hand.isPair() || hand.suited({"Ax", "JT", "QJ", "KJ", "AT", "T9", "98"});
    return CallElseFold(hand.group <= 2 || (spot.folded < 5 && drawsWell));
  }
  if (invested > 0 && spot.position > kBigBlind && spot.raises() < 3) return Call;
  // Only the small blind has further rules here. An empty result sends the others back to the
  // general rules of FacingARaise.
  if (spot.position != kSmallBlind) return std::nullopt;

  if (invested == unit && spot.raises() < 2) return Call;
  if (spot.raiserPosition() == kBigBlind && spot.folded == 7 &&
      (hand.is({"T6", "96", "75", "64"}) || hand.suited({"95"}))) {
    return Fold;
  }
  return std::nullopt;
}

bool WorthAMultiwayCall(const Spot& spot) {
  const StartingHand& hand = spot.hand;
  const bool bigBlind = spot.position == kBigBlind;
  const bool behindTheField = bigBlind || spot.position == kSmallBlind || spot.position >= 8;
  // Enough players must have acted since the raise to make the pot worth joining: at least four
  // for the big blind, at least five for the small blind and the late seats.
  if (!behindTheField || spot.table.actionsSinceRaise <= (bigBlind ? 3 : 4)) return false;

  if (hand.suited({"JT", "QJ", "KJ", "AT", "T9", "98", "87", "76", "Ax"})) return true;
  if (hand.isPair() && spot.raises() < 2) return true;
  return bigBlind &&
         (hand.is({"KQ", "QJ", "JT", "T9", "98", "87", "76", "65"}) ||
          hand.suited({"QT", "J9", "KT", "Q9", "T8", "97", "65", "86", "54", "K9", "J8"}));
}

Action DefendBlind(const Spot& spot) {
  const StartingHand& hand = spot.hand;
  // A single raise from position 7 or later is taken for an attempt to steal the blinds.
  const bool smellsASteal = spot.raiserPosition() >= 7 && spot.raises() < 2;
  if (spot.position == kSmallBlind) {
    // Six out leaves the raiser and both blinds. The small blind either raises back or folds here,
    // and does not call.
    return smellsASteal && spot.folded == 6 && hand.group < 7 ? Raise : Fold;
  }
  // Seven out means that the raiser is the only rival, so anything above the worst group is enough
  // to call.
  if (smellsASteal && spot.folded == 7 && hand.group < kWorstGroup) return Call;
  if (spot.onlyBlindsLeft() && (hand.group < 4 || hand.is({"KQ", "88", "AJ", "77", "66"}))) {
    return Call;
  }
  return CallElseFold((hand.group <= 2 || hand.is({"AQ"}) || hand.isPair()) && spot.raises() < 2);
}

Action FacingARaise(const Spot& spot, Chance& chance) {
  const StartingHand& hand = spot.hand;
  if (hand.is({"AA"})) return Raise;
  // From the fifth raise on, this fold comes before DefendInvestment, so chips already in the pot
  // no longer keep a hand alive.
  if (spot.raises() > 4 && !hand.is({"KK"})) return Fold;
  if (const std::optional<Action> action = DefendInvestment(spot)) return *action;

  if (hand.is({"KK", "QQ", "JJ", "TT", "AK"})) return RaiseElseCall(spot.raises() < 3);
  if (hand.suited({"AQ", "AJ", "KQ"})) return CallElseFold(spot.raises() < 2);
  if (hand.is({"99", "88"}) || hand.suited({"JT", "T9", "98"})) {
    // After one raise these hands raise one time in three and otherwise call. After two they call,
    // and after three or more they fold.
    return chance.OneIn(3) && spot.raises() < 2 ? Raise : CallElseFold(spot.raises() <= 2);
  }
  if ((spot.raiserPosition() == 7 || spot.raiserPosition() == 8) && spot.position >= 8) {
    if (!spot.worthARaise() && !hand.is({"88"})) return Fold;
    // With two or more raises in, the hand is not raised here but must still qualify as a multiway
    // call or a blind's defence.
    if (spot.raises() < 2) return Raise;
  }
  if (WorthAMultiwayCall(spot)) return Call;
  return spot.position <= kBigBlind ? DefendBlind(spot) : Fold;
}

}  // namespace

Action PreflopDecision(const Turn& turn, Chance& chance) {
  const Spot spot(turn);
  return spot.raises() == 0 ? Unraised(spot, chance) : FacingARaise(spot, chance);
}

// There is nothing to call, so the weakest answer is a check and no rule folds.
Action BigBlindOption(const Turn& turn) {
  const Spot spot(turn);
  const StartingHand& hand = spot.hand;
  if (spot.onlyBlindsLeft() && (hand.group <= 5 || hand.suited({"Ax"}) ||
                                hand.is({"77", "66", "KJ", "QJ", "AT", "KT", "QT"}))) {
    return Bet;
  }
  if (hand.group <= 3) return Bet;
  // Fewer than four out means at least six players in, the crowd that these suited hands want.
  return BetElseCheck(spot.folded < 4 && hand.suited({"JT", "QJ", "KJ", "AT", "T9"}));
}

}  // namespace krav::holdem
