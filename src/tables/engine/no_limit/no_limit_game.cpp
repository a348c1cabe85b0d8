/*
 * Plays single hands of a tournament whose record the caller keeps. SetUpHand loads every stack
 * from the event, so SeatNewPlayer belongs after it. PlayHand then copies the event and the
 * lineup, prepares table_ from them and passes control to the base game, whose calls for blinds,
 * passed streets and shown cards are answered here from those copies. The outcome goes back
 * through AfterHand as a new event, by way of one of the two callbacks.
 */
#include "tables/engine/no_limit/no_limit_game.h"

#include <utility>

#include "common/effects/effects.h"
#include "common/effects/wipes.h"
#include "common/speech/balloon.h"
#include "common/table/dealers.h"
#include "common/table/plates.h"
#include "common/text/money_text.h"
#include "tables/engine/no_limit/no_limit_betting.h"

namespace krav {
namespace {

constexpr Point kClockSpot = {200, 20};
constexpr Point kClockFigureSpot = {227, 41};

}  // namespace

TableStyle TournamentTableStyle() {
  return {.rim = kTournamentRim,
          .showsLiveStacks = true,
          .allIn = " & all in ",
          .sidePotMouthMoves = 2,
          .winnersCheer = false};
}

NoLimitGame::NoLimitGame(Services& services, const TableStyle& style, FlopStyle pace,
                         const no_limit::Habits& habits)
    : FlopGame(services,
               {style, std::make_shared<NoLimitBetting>(style.smallestChip()),
                no_limit::PlayersWith(habits)},
               pace) {}

void NoLimitGame::SetUpHand(const TournamentState& event) {
  table_.handsPlayed = event.handsPlayed;
  for (const Seat seat : kAllSeats) table_[seat].stack = event.stacks[seat];
  StartHand();
  // Done after StartHand, so that this has the last word on which seats are out: those without
  // chips.
  for (SeatState& state : table_.states) state.out = state.stack == 0;
}

void NoLimitGame::PlaceButton(Seat seat) {
  table_.buttonSeat = seat;
  view_.DrawButton();
}

void NoLimitGame::SeatNewPlayer(Seat seat, Money stack) {
  // The seat's state is replaced whole, so the mark that SetUpHand put on the empty seat does not
  // carry over.
  table_[seat] = {.stack = stack};
  view_.AnnounceAtSeat(seat, " Player in ");
}

void NoLimitGame::ChangeDealer() {
  view_.DealerSays("Good luck players", 4);
  services_.state.dealerName = NextDealer(services_.state.dealerName);
  const KeptArea table(services_.screen);
  view_.DrawDeckBox();
  services_.clock.PauseSeconds(1);
}

void NoLimitGame::ShowLevelClock(std::string_view figure) {
  const KeptArea table(services_.screen);
  services_.screen.DrawSprite(services_.LoadImage("timer"), kClockSpot);
  for (int tick = 0; tick < 5; ++tick) {
    PlayTickSound(services_);
    services_.clock.PauseTicks(1);
  }
  services_.clock.PauseTicks(4);
  services_.screen.TextAtPixel(figure, kClockFigureSpot, {Colour::Black, Colour::LightGrey});
  services_.clock.PauseSeconds(1);
}

void NoLimitGame::ShowLevelBanner(Level level) {
  const std::string ante = level.ante > 0 ? " " + FormatMoney(level.ante) + " Ante " : "";
  ShowBanner(services_, ante + " " + FormatMoney(level.smallBlind()) + " & " +
                            FormatMoney(level.bigBlind) + " Blinds ");
}

void NoLimitGame::PlayHand(const TournamentState& event, const Lineup& lineup, Deck deck,
                           HandResult decided, HandResult ifEnded) {
  event_ = event;
  // ChangeDealer changes only the shared state, so the name is fetched from there. Otherwise the
  // event handed back would still name the dealer who was relieved.
  event_.dealerName = services_.state.dealerName;
  lineup_ = lineup;
  // This also serves as the sign that the hand is still open: while it is empty, `ifEnded` is not
  // called either.
  decided_ = std::move(decided);

  table_.stakeUnit = event.bigBlind;
  // The counts carry on from earlier hands, because AfterHand copies the table's totals back over
  // the event's.
  table_.raisesAll = event.raisesAll;
  table_.raisesHuman = event.raisesHuman;
  table_.smallBlindSeat = lineup.smallBlindSeat;
  table_.bigBlindSeat = lineup.bigBlindSeat;
  table_.headsUp = lineup.headsUp;
  table_.behindBlinds = lineup.behindBlinds;
  // Until the cards are dealt the hand can be dealt afresh, and once it is decided, `decided` has
  // been told how it ends.
  Game::PlayHand(deck, [this, ifEnded = std::move(ifEnded)](const HandIfEnded& hand) {
    if (holeCardsDealt() && decided_) ifEnded(AfterHandOf(hand));
  });
}

void NoLimitGame::SizeUpHuman(const TournamentState& event) {
  table_.handsPlayed = event.handsPlayed;
  // The verdict stays in table_, where FaceARaise reads it to play back at the human with more
  // hands.
  table_.humanIsLoose = table_.humanRaisesOften(event.playersAtTable());
}

void NoLimitGame::TakeBreak() {
  view_.DealerSays(" 5 Minute break ", 4);
  ClosingBoxWipe(services_);
  services_.QuitGame();
}

void NoLimitGame::PostBlinds() {
  if (event_.ante > 0) PostAntes();
  AskForBlinds();
  // When the small blind is dead, its seat in the lineup is the big blind's, so posting both would
  // charge that player twice.
  if (lineup_.deadSmallBlind) {
    view_.DealerSays("No small blind", 3);
  } else {
    PostForcedBet(lineup_.smallBlindSeat, event_.level().smallBlind());
  }
  PostForcedBet(lineup_.bigBlindSeat, event_.bigBlind);
}

// They make a round of their own, and count towards nobody's call.
void NoLimitGame::PostAntes() {
  for (const Seat seat : kAllSeats) PostForcedBet(seat, event_.ante);
  services_.clock.PauseTicks(9);
  EndBettingRound();
}

void NoLimitGame::PostForcedBet(Seat seat, Money amount) {
  Post(seat, ForcedBet(table_, seat, amount));
}

void NoLimitGame::PassOverStreet() {
  // With the river out there is no card left to call for, and with more than two live seats the
  // announcer keeps quiet.
  if (!hasSpectators() || table_.liveCount() != 2 || table_.street == Street::River) return;
  const bool onTurn = table_.street == Street::Turn;
  view_.speech().SpeechBalloon(
      {kAnnouncer, {onTurn ? "Turn the last card" : "Turn the next card"}, 5});
  services_.clock.PauseSeconds(2);
}

void NoLimitGame::LastBetMade(const HandIfEnded& hand) {
  // Emptied before it is called, so it cannot run twice for one hand, and `ifEnded` is silent from
  // here on.
  if (decided_) std::exchange(decided_, {})(AfterHandOf(hand));
}

void NoLimitGame::TurnUpHoleCards() {
  // Has to be asked before the base class turns the cards up. Once a seat shows its cards, the
  // announcement is not repeated.
  const bool firstTime = std::ranges::none_of(table_.states, &SeatState::cardsShown);
  if (hasSpectators() && firstTime && table_.street != Street::River) {
    view_.speech().SpeechBalloon({kAnnouncer, {"Turn 'em over", "for the spectators"}, 5});
  }
  FlopGame::TurnUpHoleCards();
}

}  // namespace krav
