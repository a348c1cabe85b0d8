// The dealer's side of the hand.
#include "tables/stud/stud_game.h"

#include <algorithm>

#include "common/text/money_text.h"
#include "tables/stud/betting.h"
#include "tables/stud/house_style.h"
#include "tables/stud/players.h"

namespace krav::stud {
namespace {

// Each street here is dealt one card per seat, at the places that follow the door card.
constexpr Street kLaterStreets[] = {Street::Fourth, Street::Fifth, Street::Sixth, Street::Seventh};
constexpr int kBringInNoteColumn = 45;
constexpr int kTicksBeforeRound = 9;
constexpr int kTicksAfterRound = 9;

// The betting rules and the computer players share one Showing through this pointer, so both see
// each card that DealRound turns up.
GameRules StudRules(Showing* showing) {
  const auto players = [showing](const Turn& turn, Chance& chance) {
    return Decide(turn, *showing, chance);
  };
  return {StudStyle(), std::make_shared<StudBetting>(showing), players};
}

}  // namespace

// The base class is built before showing_, so only the address can be handed over here: nothing
// may read through it until the constructor has finished. It also ties the rules to this very
// object.
StudGame::StudGame(Services& services) : Game(services, StudRules(&showing_)) {}

void StudGame::StartHand() {
  Game::StartHand();
  // Both resets undo the last hand: old up cards would count towards this hand's boards, and a
  // flag left set would make dealtSpot lay new cards in the spread layout.
  showing_ = {};
  humansCardsSpread_ = false;
}

// The place counter runs on through all the streets, because it tells DealRound whether a card
// lies face up and where. The hand stops as soon as one seat is left. Once the betting is over
// with several seats still in, the cards go on being dealt without further rounds.
void StudGame::PlayStreets(Deck& deck) {
  CollectAntes();
  int place = 0;
  while (place <= kDoorCard) DealRound(deck, place++);
  HoleCardsDealt();
  BetThirdStreet();

  for (const Street street : kLaterStreets) {
    if (table_.soleSeat() != kNoSeat) return;
    if (street == Street::Seventh) AnnounceLastCard();
    DealRound(deck, place++);
    if (!table_.bettingOver) BetLaterStreet(street);
  }
}

void StudGame::CollectAntes() {
  if (services_.chance.OneIn(30) || table_.dealersFirstHand()) view_.DealerSays("Antes, please", 3);
  for (const Seat seat : table_.seats()) {
    Post(seat, ForcedBetsAt(table_.stakeUnit).ante);
    services_.clock.PauseTicks(1);
  }
  TakeRake();
  EndBettingRound();
}

// The dealer goes on round by round, a card to each seat still in, and finishes a round begun.
Game::Deal StudGame::DealtOut(const Table& table, Deck deck) const {
  // Works on copies of the cards and the deck, so the hand in play is not touched.
  Deal deal = {.seatCards = seatCards_};
  for (int place = 0; place <= kLastCard; ++place) {
    for (const Seat seat : table.seats()) {
      Cards& cards = deal.seatCards[seat];
      // The size test finds the seats that still lack this card. If two seats hold four cards and
      // a third holds three, place 3 goes to the third seat alone, and from place 4 on all three
      // are served.
      if (!table[seat].out && std::ssize(cards) == place) cards.push_back(deck.Deal());
    }
  }
  return deal;
}

void StudGame::DealRound(Deck& deck, int place) {
  for (const Seat seat : table_.seats()) {
    if (table_[seat].out) continue;
    const Card card = seatCards_[seat].emplace_back(deck.Deal());
    view_.cards().ShowCardInFlight(view_.spots(seat).flip);
    if (IsDealtUp(place)) {
      showing_.upCards[seat].push_back(card);
      view_.cards().DrawCardFace(card, dealtSpot(seat, place));
    } else {
      view_.cards().DrawCardBack(dealtSpot(seat, place));
    }
    services_.clock.DelayLoop(kDealDelay);
    // The test comes after the new card has joined the up cards. A door card is the seat's first
    // up card and cannot pair.
    if (IsDealtUp(place) && place != kDoorCard && showing_.CheckOpenPair(seat)) {
      view_.AnnounceAtSeat(seat, " Pair ");
    }
  }
}

void StudGame::BetThirdStreet() {
  const Seat seat = showing_.FindBringIn(table_).bringInSeat;
  table_.street = Street::Third;
  table_.closingSeat = showing_.bringInSeat = showing_.unraisedBringInSeat = seat;
  const bool bringsItIn = table_[seat].canAct() && !table_.bettingOver;
  // A human who must bring it in sees the cards with the question.
  if (seat != table_.humanSeat || !bringsItIn) {
    services_.clock.PauseTicks(1);
    LetHumanLook();
  }

  view_.AnnounceAtSeat(seat, " Low ");
  if (table_.bettingOver) return;
  if (bringsItIn) BringIn(seat);
  services_.clock.PauseTicks(view_.style().turnTicks);
  BettingRound(table_.liveAfter(seat));
  // Cleared only after the round, because DefendAgainstASteal compares seats with it while the
  // betting is going on.
  if (table_.raiseCount > 0) showing_.unraisedBringInSeat = kNoSeat;
  FinishStreet();
}

void StudGame::BringIn(Seat seat) {
  const Money minimum = ForcedBetsAt(table_.stakeUnit).bringIn;
  const Money amount = seat == table_.humanSeat ? AskBringIn(minimum) : minimum;
  // It is only called a bet if it makes a pot of two bets.
  if (table_.pot + std::min(amount, table_[seat].stack) >= 2 * table_.stakeUnit) {
    // With a stake unit of 20, a bring-in of 5 into a pot of 36 makes 41, which reaches 40, so it
    // is placed as a bet. Into a pot of 30 it makes 35 and is merely posted. A short stack counts
    // only for what it holds.
    PlaceBet(seat, amount, 0);
  } else {
    Post(seat, amount);
  }
}

Money StudGame::AskBringIn(Money minimum) {
  const Money full = table_.stakeUnit;
  const std::string note = "(" + FormatMoney(minimum) + " min, " + FormatMoney(full) + " full bet)";
  return AskWithCards({"Minimum", "Full bet"}, note, kBringInNoteColumn) == 0 ? minimum : full;
}

void StudGame::BetLaterStreet(Street street) {
  table_.street = street;
  BettingRound(HighBoardStarts());
  FinishStreet();
}

Seat StudGame::HighBoardStarts() {
  const Seat high = showing_.HighBoard(table_);
  showing_.highBoardValue = showing_.board(high).value;
  services_.clock.PauseTicks(kTicksBeforeRound);

  // The high board may be all in, so the search moves on to the next seat that can act. At least
  // one such seat must exist or the loop would not end; PlayStreets skips the street when the
  // betting is over.
  Seat first = high;
  while (!table_[first].canAct()) first = table_.after(first);
  table_.closingSeat = first;
  view_.AnnounceAtSeat(first, first == high ? " High " : " Starts action ");
  return first;
}

void StudGame::FinishStreet() {
  services_.clock.PauseTicks(kTicksAfterRound);
  EndBettingRound();
  showing_.ForgetOpenPairSeat();
}

Action StudGame::AskCheckOrBet() {
  // From now on dealtSpot puts the human's later cards in the spread layout, in line with the ones
  // drawn here.
  humansCardsSpread_ = true;
  DrawHumansCards();
  return Game::AskCheckOrBet();
}

void StudGame::AnnounceSidePot(Money amount) {
  view_.DealerSays(FormatMoney(amount) + " side pot", view_.style().sidePotMouthMoves);
}

}  // namespace krav::stud
