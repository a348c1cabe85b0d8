/*
 * Decides draws by high card and works out the tournament state that follows from them. A draw
 * deals nine cards from one deck and keeps those at seats with chips, and its winner can then be
 * passed to AfterSeatDraw. The After functions return a changed state and leave showing and saving
 * to the caller. All randomness comes from the Chance that is passed in.
 */
#include "common/tournament/seat_draws.h"

#include <algorithm>

#include "common/poker/deck.h"
#include "common/table/dealers.h"

namespace krav {
namespace {

constexpr Money kEarlyRestackUnit = 25;
constexpr Money kThirdDayRestackUnit = 500;
// A new day skips what is left of the first day's last two levels.
constexpr Money kFirstDaysLastBigBlind = kLevels[3].bigBlind;
constexpr Level kSecondDayLevel = kLevels[4];

// All nine cards come from one deck, so no two seats hold the same card. Empty seats are dealt to
// as well and are sorted out afterwards.
PerSeat<Card> OneCardEach(Chance& chance) {
  Deck deck = ShuffleDeck(chance);
  PerSeat<Card> cards;
  for (Card& card : cards) card = deck.Deal();
  return cards;
}

HighCardDraw AmongSeatsWithChips(const PerSeat<Card>& cards, const TournamentState& event) {
  HighCardDraw draw;
  for (const Seat seat : kAllSeats) {
    if (event.stacks[seat] > 0) draw.cards[seat] = {cards[seat]};
  }
  return draw;
}

// The human's stack stays, and every other seat is filled, even one that was empty. NewcomersStack
// reads just the human's stack and the size of the field, so the order of filling does not matter.
void MoveToTable(TournamentState& event, int tableNumber, Money restackUnit, Chance& chance) {
  event.tableNumber = tableNumber;
  for (const Seat seat : kAllSeats) {
    if (seat != kHumanSeat) event.stacks[seat] = NewcomersStack(event, restackUnit, chance);
  }
}

}  // namespace

Seat HighCardDraw::winner() const {
  // Pairs compare by card value first, and starting from kNoSeat leaves that as the answer when
  // there are no cards.
  std::pair<int, Seat> best = {0, kNoSeat};
  for (const Seat seat : kAllSeats) {
    for (const Card card : cards[seat]) best = std::max(best, {HighCardValue(card), seat});
  }
  return best.second;
}

HighCardDraw DealHighCards(const TournamentState& event, Chance& chance) {
  return AmongSeatsWithChips(OneCardEach(chance), event);
}

HighCardDraw DealHighCardTo(Seat mover, const TournamentState& event, Chance& chance) {
  PerSeat<Card> cards = OneCardEach(chance);
  // The swap comes before empty seats are dropped, so the highest card is found even there. If
  // seat 3 has a seven and empty seat 6 the king, seat 3 gets the king and the seven vanishes. The
  // mover must have chips, or the highest card is dropped with the seat.
  std::swap(cards[mover], *std::ranges::max_element(cards, {}, HighCardValue));
  return AmongSeatsWithChips(cards, event);
}

// The days are in playing order. With 120 hands played and 26 players left on the first day, both
// are listed, and AfterSeatDraw ends on the third.
std::vector<Stage> DaysThatBegin(const TournamentState& event) {
  std::vector<Stage> days;
  if (event.handsPlayed == kHandsOnFirstDay && event.stage == Stage::FirstDay &&
      event.playersLeft > kMaxSeats) {
    days.push_back(Stage::SecondDay);
  }
  if (event.playersLeft == kPlayersOnThirdDay) days.push_back(Stage::ThirdDay);
  return days;
}

TournamentState AfterSeatDraw(TournamentState event, Seat buttonWinner, Chance& chance) {
  // The list is made once, before the loop changes the stage, and before the hand count goes up
  // below. The second day needs exactly 120 hands, so counting first would miss it.
  for (const Stage day : DaysThatBegin(event)) {
    event.stage = day;
    if (day == Stage::SecondDay) {
      MoveToTable(event, chance.RandomInt(3, 6), kEarlyRestackUnit, chance);
    } else {
      MoveToTable(event, 1, kThirdDayRestackUnit, chance);
    }
  }
  event.dealerName = NextDealer(event.dealerName);
  ++event.handsPlayed;

  // The table moves the button on before it deals, as long as the last small blind is still there.
  event.buttonSeat = buttonWinner > 1 ? buttonWinner - 1 : kMaxSeats;
  // These two lines meet the condition above while the human is in play. A winner at seat 4 is
  // stored as 3, and one at seat 1 as 9, and the table's own move then brings the button to the
  // winner.
  event.lastSmallBlindSeat = kHumanSeat;
  event.deadSmallBlind = false;

  // A big blind of 200 belongs to two levels, with and without an ante, and both go on to 300 with
  // 50. Blind and ante change together, because ReadTournamentState refuses a pair that is not in
  // kLevels.
  if (event.bigBlind == kFirstDaysLastBigBlind) {
    event.bigBlind = kSecondDayLevel.bigBlind;
    event.ante = kSecondDayLevel.ante;
    event.handsAtLevel = 0;
  }
  return event;
}

TournamentState AfterUnseenSeatDraw(const TournamentState& event, Chance& chance) {
  // The draw is held among the stacks of the old table, before a new day can refill the seats.
  return AfterSeatDraw(event, DealHighCards(event, chance).winner(), chance);
}

// The stage, the level and the count of hands stay as they were, unlike after a seat draw.
TournamentState AfterReseating(TournamentState event, Chance& chance) {
  MoveToTable(event, chance.RandomInt(1, 2), kEarlyRestackUnit, chance);
  event.dealerName = NextDealer(event.dealerName);
  event.buttonSeat = kHumanSeat;
  event.lastSmallBlindSeat = kHumanSeat - 1;
  event.deadSmallBlind = false;
  return event;
}

Seat RichestOpponent(const TournamentState& event) {
  // The -1 puts the human below even an empty seat. If no opponent has chips, the answer is seat
  // 1, so the caller has to know that there is one.
  return *std::ranges::max_element(
      kAllSeats, {}, [&](Seat seat) { return seat == kHumanSeat ? -1 : event.stacks[seat]; });
}

// The chips leave with the mover, but playersLeft stays, since the player is still in the event.
TournamentState AfterShifting(TournamentState event, Seat mover) {
  event.stacks[mover] = 0;
  if (event.lastSmallBlindSeat == mover) event.deadSmallBlind = true;
  return event;
}

}  // namespace krav
