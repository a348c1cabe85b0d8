/*
 * Derives the next hand's button and blinds from the seats of the last one, and writes a finished
 * hand back into the event. PlaceButtonAndBlinds flags the seats that have chips and walks round
 * them with NextPlayer. AfterHand stores the seats that were chosen, and the next placing starts
 * from them, so a hand must be recorded before another is placed.
 */
#include "tables/engine/no_limit/lineup.h"

namespace krav {
namespace {

constexpr int kPlacesForNewPlayers = 3;

Seat After(Seat seat) { return seat >= kMaxSeats ? 1 : seat + 1; }

// At least one seat must be taken, or the loop has no end. The starting seat is tried last, after
// a full round.
Seat NextPlayer(const PerSeat<bool>& taken, Seat seat) {
  do {
    seat = After(seat);
  } while (!taken[seat]);
  return seat;
}

bool IsStillHere(const PerSeat<bool>& taken, Seat seat) { return seat != kNoSeat && taken[seat]; }

// The button has the small blind, and nobody has the big blind twice running.
Lineup HeadsUpLineup(const TournamentState& event, const PerSeat<bool>& taken) {
  // With seats 3 and 7 left and the last big blind at 7, seat 7 gets the button and the small
  // blind, and 3 the big blind.
  const Seat button = IsStillHere(taken, event.lastBigBlindSeat)
                          ? event.lastBigBlindSeat
                          : NextPlayer(taken, event.buttonSeat);
  return {.buttonSeat = button,
          .smallBlindSeat = button,
          .bigBlindSeat = NextPlayer(taken, button),
          .headsUp = true,
          .behindBlinds = {button}};
}

}  // namespace

Lineup PlaceButtonAndBlinds(const TournamentState& event, bool takesNewPlayers) {
  PerSeat<bool> taken{};
  for (const Seat seat : kAllSeats) taken[seat] = event.stacks[seat] > 0;

  if (event.playersAtTable() == 2) return HeadsUpLineup(event, taken);

  Lineup lineup;
  // Say the last hand had its button at 1 and its blinds at 2 and 3. If 2 goes out, the button
  // stays, and 3 and 4 have the blinds. If 3 goes out, the button moves to 2, the small blind is
  // dead and 4 has the big blind.
  const bool buttonMoves = !event.deadSmallBlind && IsStillHere(taken, event.lastSmallBlindSeat);
  lineup.buttonSeat = buttonMoves ? NextPlayer(taken, event.buttonSeat) : event.buttonOnTable();
  lineup.deadSmallBlind = event.lastBigBlindSeat != kNoSeat && !taken[event.lastBigBlindSeat];
  lineup.smallBlindSeat = NextPlayer(taken, lineup.buttonSeat);

  // The places behind the blinds are counted as if there were always two of them.
  Seat seat = NextPlayer(taken, lineup.smallBlindSeat);
  lineup.bigBlindSeat = lineup.deadSmallBlind ? lineup.smallBlindSeat : seat;
  for (int place = 0; place < std::ssize(lineup.behindBlinds); ++place) {
    // Flagging the empty seat as taken makes NextPlayer stop there below, so the newcomer gets
    // this place behind the blinds instead of being passed over.
    if (takesNewPlayers && place < kPlacesForNewPlayers && !taken[After(seat)]) {
      taken[After(seat)] = true;
      lineup.newPlayers.push_back(After(seat));
    }
    seat = lineup.behindBlinds[place] = NextPlayer(taken, seat);
  }
  return lineup;
}

TournamentState AfterHand(TournamentState event, const Lineup& lineup, const Table& table,
                          const PerSeat<Money>& stacks) {
  ++event.handsPlayed;
  ++event.handsAtLevel;
  event.buttonSeat = lineup.buttonSeat;
  event.deadSmallBlind = lineup.deadSmallBlind;
  event.lastSmallBlindSeat = lineup.smallBlindSeat;
  event.lastBigBlindSeat = lineup.bigBlindSeat;
  event.raisesAll = table.raisesAll;
  event.raisesHuman = table.raisesHuman;
  event.stacks = stacks;
  return event;
}

}  // namespace krav
