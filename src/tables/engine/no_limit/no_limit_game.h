// No-limit hold'em at a tournament table, for the championship and the satellite alike. The event
// is kept by the program, which sets the table from it for each hand and is told what came of it.
#pragma once

#include <functional>

#include "tables/engine/flop_game.h"
#include "tables/engine/no_limit/lineup.h"
#include "tables/engine/no_limit/players.h"

namespace krav {

// What the two tables have in common. Each adds its chips and its voices.
TableStyle TournamentTableStyle();

class NoLimitGame : public FlopGame {
 public:
  // Given the event after the hand.
  using HandResult = std::function<void(const TournamentState&)>;

  NoLimitGame(Services& services, const TableStyle& style, FlopStyle pace,
              const no_limit::Habits& habits);

  // Draws the bare table, with the event's players around it.
  void SetUpHand(const TournamentState& event);
  void PlaceButton(Seat seat);
  void SeatNewPlayer(Seat seat, Money stack);

  // Relieves the dealer in ChainState.
  void ChangeDealer();
  // `figure` is the tens of the minutes that a level lasts.
  void ShowLevelClock(std::string_view figure);
  void ShowLevelBanner(Level level);

  // `decided` is called once, as soon as the last bet is made and before any more cards are seen.
  // If it saves the event, nobody can undo a lost hand by closing the window on it. Until then,
  // from the moment the human's cards are dealt, `ifEnded` is given the event as the hand would
  // leave it if it ended now (Game::IfEndedNow) whenever that changes for the human. If that is
  // saved, nobody can throw a hand back by closing the window on it either.
  void PlayHand(const TournamentState& event, const Lineup& lineup, Deck deck, HandResult decided,
                HandResult ifEnded);
  // For the next hand, the computer players make up their minds whether the human raises too often.
  void SizeUpHuman(const TournamentState& event);

  // The event must have been saved.
  [[noreturn]] void TakeBreak();

 private:
  void PostBlinds() override;
  // Not against a lone opponent who is all in.
  bool offersOption() const override { return table_.liveCount() > 2 || table_.ableCount() == 2; }
  void PassOverStreet() override;
  void LastBetMade(const HandIfEnded& hand) override;
  void TurnUpHoleCards() override;

  TournamentState AfterHandOf(const HandIfEnded& hand) const {
    return AfterHand(event_, lineup_, hand.table, hand.stacks);
  }

  void PostAntes();
  void PostForcedBet(Seat seat, Money amount);
  // On the final day the announcer calls the all-ins for the spectators.
  bool hasSpectators() const { return event_.stage == Stage::FinalDay; }

  // Of the hand in play.
  TournamentState event_;
  Lineup lineup_;
  HandResult decided_;
};

}  // namespace krav
