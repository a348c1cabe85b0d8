/*
 * Plays one hand street by street: blinds, hole cards, then a betting round before the flop and
 * after each deal to the board, stopping once a round leaves only one seat in. The hole cards and
 * the whole board leave the deck in one go, so DealtOut can tell at any moment after that how the
 * hand would finish. The table's board then grows from wholeBoard_ as cards are turned up. Each
 * street either runs BettingRound or, once betting is over, PassOverStreet, and FinishStreet then
 * settles the bets. The blinds must be posted first, because the round before the flop starts from
 * the big blind's seat.
 */
#include "tables/engine/flop_game.h"

#include <algorithm>

namespace krav {
namespace {

constexpr Rect kBoardArea = {240, 10, 415, 80};
constexpr int kHeldGap = 20;
constexpr int kTicksAfterRound = 9;

Point BoardSpot(int place) { return kBoardArea.topLeft() + Point{30 * place, 0}; }

// A card is burnt before the flop, the turn and the river.
Cards TakeBoard(Deck& deck) {
  Cards board;
  // Three burns and five board cards take eight cards off the deck. Places 0 to 2 are the flop, 3
  // the turn and 4 the river.
  for (const int count : {kFlopSize, 1, 1}) {
    deck.Burn();
    board = Joined(board, deck.Deal(count));
  }
  return board;
}

}  // namespace

void FlopGame::PlayStreets(Deck& deck) {
  PostBlinds();
  DealHoleCards(deck);
  HoleCardsDealt();
  BetPreflop();
  if (table_.soleSeat() != kNoSeat) return;

  DealFlop();
  BetStreet(Street::Flop);
  if (table_.soleSeat() != kNoSeat) return;

  DealLaterCard();
  BetStreet(Street::Turn);
  if (table_.soleSeat() != kNoSeat) return;

  AnnounceLastCard();
  DealLaterCard();
  BetStreet(Street::River);
}

void FlopGame::AskForBlinds() {
  if (services_.chance.OneIn(50) || table_.dealersFirstHand()) {
    view_.DealerSays(style_.blindsPlease, 2);
  }
}

// Each seat gets its cards together from the deck, though they are seen to go round one by one.
PerSeat<Cards> FlopGame::HoleCardsFrom(Deck& deck) const {
  PerSeat<Cards> cards{};
  for (const Seat seat : table_.seats()) {
    if (!table_[seat].out) cards[seat] = deck.Deal(style_.holeCards);
  }
  return cards;
}

void FlopGame::DealHoleCards(Deck& deck) {
  // Hole cards first, then the board: DealtOut takes them in the same order, so a hand worked out
  // before the deal gets the cards that the deal would give. Nothing below touches the deck; it
  // only shows cards face down.
  seatCards_ = HoleCardsFrom(deck);
  wholeBoard_ = TakeBoard(deck);
  for (int card = 0; card < style_.holeCards; ++card) {
    const Point shift = {card * style_.dealtGap, 0};
    for (int position = 1; position <= table_.seatCount; ++position) {
      const Seat seat = table_.seatAtPosition(position);
      if (table_[seat].out) continue;
      view_.cards().ShowCardInFlight(view_.spots(seat).flip + shift);
      view_.cards().DrawCardBack(view_.spots(seat).cards + shift);
      services_.clock.DelayLoop(kDealDelay);
    }
  }
}

void FlopGame::DealFlop() {
  services_.clock.PauseTicks(style_.ticksBeforeFlop);
  // Only the flop reaches the table's board. The other two cards stay hidden in wholeBoard_ until
  // DealLaterCard.
  table_.board.assign(wholeBoard_.begin(), wholeBoard_.begin() + kFlopSize);
  view_.cards().DrawCardBack(BoardSpot(0));
  for (int place = 0; place < kFlopSize; ++place) {
    services_.clock.PauseTicks(place == 0 ? 10 : 6);
    view_.cards().DrawCardFace(table_.board[place], BoardSpot(place));
  }
}

void FlopGame::DealLaterCard() {
  services_.clock.PauseTicks(style_.ticksBeforeLaterCards);
  // The board's size is the next place: 3 for the turn, 4 for the river. It is read before the
  // board grows, because the arguments below may be evaluated in either order.
  const int place = static_cast<int>(table_.board.size());
  view_.cards().DrawCardFace(table_.board.emplace_back(wholeBoard_[place]), BoardSpot(place));
}

void FlopGame::BetPreflop() {
  table_.street = Street::Preflop;
  // The round ends on reaching the big blind, so a big blind who has only been called gets no turn
  // in it. OfferOption makes up for that.
  table_.closingSeat = table_.bigBlindSeat;
  const Seat first = table_.liveAfter(table_.bigBlindSeat);
  // The first to act sees the cards with the question.
  if (first != table_.humanSeat || !table_[first].canAct()) LetHumanLook();

  services_.clock.PauseTicks(view_.style().turnTicks);
  if (table_.bettingOver) {
    PassOverStreet();
  } else {
    BettingRound(first);
    OfferOption();
  }
  FinishStreet();
}

// A big blind who has only been called may still bet.
void FlopGame::OfferOption() {
  const Seat seat = table_.bigBlindSeat;
  const bool onlyCalled = table_.closingSeat == seat && table_.raiseCount == 0;
  if (!onlyCalled || !table_[seat].canAct() || !offersOption()) return;

  const bool human = seat == table_.humanSeat;
  if (human) view_.DealerSays(" Option ", 1);
  const Turn turn = {.table = table_, .seat = seat, .cards = seatCards_[seat], .isOption = true};
  const Decision decision = Decide(turn);
  // A human's check stops here, so CarryOut neither announces it nor tells the observer.
  if (human && decision.action == Action::Check) return;

  const Money potBefore = table_.pot;
  CarryOut(decision, turn);
  // An unchanged pot means a check. Otherwise the seats behind the big blind must answer the bet
  // in a further round.
  if (table_.pot == potBefore) return;
  services_.clock.PauseTicks(view_.style().turnTicks);
  BettingRound(table_.liveAfter(seat));
}

void FlopGame::BetStreet(Street street) {
  services_.clock.PauseSeconds(1);  // for everybody to take in the board
  table_.street = street;
  // The round starts and closes at the same seat. BettingRound gives a turn before it tests for
  // the end, so if everybody checks, the action goes round exactly once.
  table_.closingSeat = table_.firstToAct();
  services_.clock.PauseTicks(table_.bettingOver ? style_.ticksBeforeUnbetRound
                                                : view_.style().turnTicks);
  if (table_.bettingOver) {
    PassOverStreet();
    if (street == Street::River || (street == Street::Flop && !style_.pausesAfterUnbetFlop)) return;
  } else {
    BettingRound(table_.closingSeat);
  }
  FinishStreet();
}

void FlopGame::FinishStreet() {
  services_.clock.PauseTicks(table_.street == Street::Flop ? style_.ticksAfterFlopRound
                                                           : kTicksAfterRound);
  view_.ClearBetSpots();
  // The rake comes out before the bets are gathered, in the order that IfEndedNow follows too.
  if (table_.street == Street::Preflop) TakeRake();
  EndBettingRound();
  if (table_.bettingOver) NoMoreBets();
  // Asked after EndBettingRound has closed the round. It holds again on later streets, but
  // TurnUpCards skips a seat whose cards are already shown.
  if (table_.bettingOver && table_.liveCount() == 2) TurnUpHoleCards();
}

void FlopGame::TurnUpHoleCards() {
  for (const Seat seat : table_.seats()) {
    if (!table_[seat].out) TurnUpCards(seat);
  }
}

Game::Deal FlopGame::DealtOut(const Table& /*table*/, Deck deck) const {
  // StartHand empties these, so any card here means that this hand has been dealt.
  if (std::ranges::any_of(seatCards_, [](const Cards& cards) { return !cards.empty(); })) {
    return {seatCards_, wholeBoard_};
  }
  // `deck` is a copy, so looking ahead takes nothing from the deck in play.
  Deal deal = {.seatCards = HoleCardsFrom(deck)};
  deal.board = TakeBoard(deck);
  return deal;
}

Rect FlopGame::cardArea(Seat seat) const {
  return Rect{0, -kHighlightShift, style_.cardAreaWidth, 65} + view_.spots(seat).cards;
}

void FlopGame::DrawHumansCards() {
  Point at = view_.spots(table_.humanSeat).cards;
  for (const Card card : seatCards_[table_.humanSeat]) {
    view_.cards().DrawCardFace(card, at);
    at.x += kHeldGap;
  }
}

void FlopGame::DrawShownCards(Seat seat) {
  Point at = view_.spots(seat).cards;
  for (const Card card : seatCards_[seat]) {
    view_.cards().DrawCardFace(card, at);
    at.x += style_.shownGap;
  }
}

// A pick counts the hole cards first and then the board.
void FlopGame::HighlightWinningCards(Seat /*seat*/, const Rating& hand) {
  ClearBoard();
  for (int place = 0; place < std::ssize(table_.board); ++place) {
    // With two hole cards, the first flop card is pick 2 and the river is pick 6; with four, they
    // are 4 and 8.
    const Point shift = {0, hand.uses(style_.holeCards + place) ? kHighlightShift : 0};
    view_.cards().DrawCardFace(table_.board[place], BoardSpot(place) + shift);
  }
}

void FlopGame::ClearBoard() { ClearToFelt(services_.screen, kBoardArea); }

}  // namespace krav
