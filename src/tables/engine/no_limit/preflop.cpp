// The computer players before the flop.
#include <algorithm>

#include "tables/engine/no_limit/players.h"

namespace krav::no_limit {
namespace {

using enum Action;

// Big cards with a weak kicker lose in a crowded pot.
bool IsTroubleInACrowd(const PreflopSpot& spot) {
  // At most one seat has folded or is empty.
  return spot.out < 2 && spot.hand.offsuit({"AT", "KT"});
}

Decision OpenFromSmallBlind(const PreflopSpot& spot) {
  const StartingHand& hand = spot.hand;
  // The call is only what the small blind lacks: at blinds of 50 and 100 it is 50, so the raise
  // puts in 250 more, for 300 in all.
  const Decision raise = spot.timesTheCall(5);
  // Seven seats out leave just the two blinds, so far more hands are worth a raise. Lower groups
  // are better ones.
  if (spot.out == 7) {
    return hand.group <= 5 ? raise : CallElseFold(hand.group <= 8 || hand.is({"Ax"}));
  }
  if (spot.out == 6 && (hand.group <= 3 || hand.is({"KQ", "AJ", "88"}))) return raise;
  if (spot.out < 3 && (hand.group <= 2 || hand.suited({"AT"}) || hand.is({"KJ"}))) return raise;
  if (spot.out < 2 && (hand.group == 1 || hand.is({"AQ", "AJ", "KQ"}))) return raise;
  return CallElseFold(hand.group <= 8);
}

Decision OpenOnButton(const PreflopSpot& spot, const Habits& habits) {
  const StartingHand& hand = spot.hand;
  // This must come before the calls by group below, which could let these hands in.
  if (IsTroubleInACrowd(spot)) return Fold;
  // With six seats out only the blinds are left to beat, and group 8 is good enough to raise.
  // Against more players it takes group 4.
  if ((hand.group <= 8 && spot.out == 6) || hand.group <= 4) return spot.timesTheCall(3);
  const bool suitedKing = hand.isSuited && hand.highRank == kKing;
  return CallElseFold(hand.group <= 8 || (habits.buttonCallsSuitedKings && suitedKing));
}

// Whether the seat is one of the two before the button, and so many players have called before it.
bool IsLateBehindCallers(const PreflopSpot& spot, int callers) {
  // At a full table four seats act between the big blind and the fifth place. If all of them fold,
  // four are out, and each caller makes it one fewer: three out means one caller. The sixth place
  // has five seats before it.
  return (spot.seat == spot.behindBlinds(5) && spot.out == 4 - callers) ||
         (spot.seat == spot.behindBlinds(6) && spot.out == 5 - callers);
}

Decision OpenLate(const PreflopSpot& spot, Chance& chance) {
  const StartingHand& hand = spot.hand;
  const Table& table = spot.table;
  if (hand.group <= 4) return spot.timesTheCall(3);
  if (hand.group > 6) {
    if (!hand.isPair()) return Fold;
    return RaiseElseCall(chance.OneIn(2) && table.pot > spot.bigBlinds(3) && hand.highRank > 7,
                         spot.timesTheCall(5));
  }

  // Exactly one player has called, and since the first two seats behind the blinds are out, it was
  // not an early seat. Some hands that would otherwise only call now raise against that caller.
  const bool isolates = IsLateBehindCallers(spot, 1) && table[spot.behindBlinds(1)].out &&
                        table[spot.behindBlinds(2)].out;
  if (isolates && (hand.is({"KJ", "QJ"}) || hand.suited({"Ax"}) || spot.holdsPairAbove(5))) {
    return spot.timesTheCall(3);
  }
  if (IsTroubleInACrowd(spot)) return Fold;
  // Raises if everybody before this seat has folded, and calls if somebody is in.
  return RaiseElseCall(IsLateBehindCallers(spot, 0), spot.timesTheCall(3));
}

Decision OpenInTheMiddle(const PreflopSpot& spot, const Habits& habits, Chance& chance) {
  const StartingHand& hand = spot.hand;
  if (hand.group <= 3 || hand.is({"KQ", "AJ"})) return spot.timesTheCall(3);
  if (hand.group <= 5) return Call;
  if (!hand.isPair()) return Fold;
  return RaiseElseCall(habits.middleSeatsRaiseHighPairs && hand.highRank >= kTen && chance.OneIn(2),
                       spot.timesTheCall(3));
}

Decision OpenEarly(const PreflopSpot& spot, Chance& chance) {
  const StartingHand& hand = spot.hand;
  if (hand.group <= 2 || hand.is({"AQ"})) return spot.timesTheCall(3);
  if (hand.group <= 4) return Call;
  const Decision anything[] = {spot.timesTheCall(3), Call, Fold};
  return hand.group == 5 && hand.isSuited && hand.isConnected() ? chance.Pick(anything) : Fold;
}

// A deep stack plays as if it sat later than it does.
Decision Open(const PreflopSpot& spot, const Habits& habits, Chance& chance) {
  // Taken out first, so neither the heads-up habits nor the rules of the seats ever see these two
  // pairs.
  if (spot.hand.is({"AA", "KK"})) {
    const Decision mixed[] = {spot.timesTheCall(3), spot.timesTheCall(4), Call};
    return chance.Pick(mixed);
  }
  if (spot.table.headsUp) {
    if (const std::optional<Decision> decision = habits.openHeadsUp(spot, chance)) return *decision;
  }
  // Heads-up the button is the small blind as well. This test comes first, so a hand that the
  // habits leave open is played by the small blind's rules.
  if (spot.seat == spot.table.smallBlindSeat) return OpenFromSmallBlind(spot);
  if (spot.seat == spot.table.buttonSeat) return OpenOnButton(spot, habits);

  const auto sits = [&](int place) { return spot.seat == spot.behindBlinds(place); };
  // In the first seat behind the blinds, at a big blind of 100, a stack of 2,100 plays by the late
  // rules, 1,500 by the middle ones and 900 by the early ones.
  if (sits(5) || sits(6) || spot.stack() > spot.bigBlinds(20)) return OpenLate(spot, chance);
  if (sits(3) || sits(4) || spot.stack() > spot.bigBlinds(10)) {
    return OpenInTheMiddle(spot, habits, chance);
  }
  return spot.sitsEarly(spot.seat) ? OpenEarly(spot, chance) : Fold;
}

std::optional<Decision> DefendHeadsUp(const PreflopSpot& spot, const Habits& habits,
                                      Chance& chance) {
  if (spot.hand.isPair()) {
    // No pair folds here: it goes all in or calls.
    return RaiseElseCall(chance.OneIn(2) && spot.holdsPairAbove(habits.allInWithPairsAbove),
                         spot.allIn());
  }
  if (spot.hand.group < 4) return RaiseElseCall(chance.OneIn(2), spot.allIn());
  // A call of exactly one big blind is the smallest raise, such as from 100 to 200. The empty
  // choice in the mix is not a fold: it passes the hand on to the rest of FaceARaise.
  if (spot.toCall == spot.bigBlinds(1) &&
      spot.stack() > spot.bigBlinds(habits.playsBackAboveBigBlinds)) {
    const std::optional<Decision> mixed[] = {spot.timesTheCall(3), Call, std::nullopt};
    return chance.Pick(mixed);
  }
  return std::nullopt;
}

Decision FaceARaise(const PreflopSpot& spot, const Habits& habits, Chance& chance) {
  const StartingHand& hand = spot.hand;
  const Table& table = spot.table;
  // Of this round only. Antes were a round of their own and do not show here, so a seat that has
  // yet to act and posted no blind has nothing invested.
  const Money invested = table[spot.seat].roundBet;
  if (hand.is({"AA"})) {
    const Decision mixed[] = {spot.allIn(), spot.timesTheCall(3), Call};
    return chance.Pick(mixed);
  }
  if (table.headsUp) {
    if (const std::optional<Decision> decision = DefendHeadsUp(spot, habits, chance)) {
      return *decision;
    }
  }
  if (table.humanIsLoose && table.lastRaiser == table.humanSeat) {
    if (hand.group < 5 || spot.holdsPairAbove(7) || hand.suited({"Ax"})) {
      return spot.timesTheCall(3);
    }
    // More than a big blind invested means that the seat has already done more than post or limp,
    // so it calls with all but the worst group.
    if (hand.group < kWorstGroup && invested > spot.bigBlinds(1)) return Call;
  }
  if (hand.group == 1) return RaiseElseCall(!chance.OneIn(3), spot.timesTheCall(4));
  if (spot.holdsPairAbove(7) && spot.stack() < spot.bigBlinds(11)) return spot.allIn();
  // At a big blind of 100, a big blind facing a raise to 600 has 500 to call and stays in with
  // group 5. A seat with nothing invested folds the same hand.
  return CallElseFold(spot.toCall < spot.bigBlinds(6) && invested > 0 && !table.headsUp &&
                      hand.group < 6);
}

}  // namespace

Decision DecidePreflop(const PreflopSpot& spot, const Habits& habits, Chance& chance) {
  // Two all-ins end it for every hand, aces included, since this is asked before the cards are
  // looked at.
  if (std::ranges::count_if(spot.table.states, &SeatState::allIn) >= 2) return Fold;
  return spot.raises() > 0 ? FaceARaise(spot, habits, chance) : Open(spot, habits, chance);
}

Decision BigBlindOption(const PreflopSpot& spot, const Habits& habits, Chance& chance) {
  const StartingHand& hand = spot.hand;
  const Table& table = spot.table;
  // If the next live seat is the small blind and seven seats are out, the small blind is the only
  // opponent.
  const bool onlyBlinds = spot.out == 7 && table.liveAfter(spot.seat) == table.smallBlindSeat;
  const bool beatsSmallBlind =
      hand.group <= 4 || hand.suited({"Ax"}) || hand.is({"77", "66", "KJ", "QJ", "AT", "KT", "QT"});
  if ((onlyBlinds && beatsSmallBlind) || hand.group <= 2) return spot.betBigBlinds(3);
  if (spot.out < 4 && hand.suited({"JT", "QJ", "KJ", "AT", "T9"})) return spot.betBigBlinds(3);

  if (!table.headsUp) return Check;
  // The better pairs have already bet above, so the habit is asked only about those that are left.
  if (hand.isPair()) return habits.betPairOnOption(spot, chance);
  if (hand.group < 5) return spot.betBigBlinds(chance.OneIn(2) ? 4 : 2);
  return BetElseCheck(hand.group < kWorstGroup && chance.OneIn(3), spot.betBigBlinds(4));
}

}  // namespace krav::no_limit
