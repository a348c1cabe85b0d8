// The games with blinds and five community cards: hold'em and Omaha.
#pragma once

#include "tables/engine/game.h"

namespace krav {

// The defaults are those of limit hold'em.
struct FlopStyle {
  int holeCards = 2;
  int dealtGap = 16;  // from one hole card to the next, face down
  int shownGap = 15;  // and face up
  int cardAreaWidth = 75;
  std::string_view blindsPlease = "Blinds, please";

  int ticksBeforeFlop = 12;
  int ticksBeforeUnbetRound = 4;
  int ticksAfterFlopRound = 9;
  int ticksBeforeLaterCards = 9;
  bool pausesAfterUnbetFlop = true;
};

class FlopGame : public Game {
 public:
  FlopGame(Services& services, GameRules rules, FlopStyle style)
      : Game(services, std::move(rules)), style_(style) {}

 protected:
  // Sets the table's blind seats, and posts all the forced bets.
  virtual void PostBlinds() = 0;
  // Given that the big blind has chips and has only been called.
  virtual bool offersOption() const { return table_.liveCount() > 1; }
  // In place of a street's betting, when no more than one seat can bet.
  virtual void PassOverStreet() {}
  // At the end of every round once two seats are left and one of them is all in.
  virtual void TurnUpHoleCards();

  Rect cardArea(Seat seat) const override;
  void DrawHumansCards() override;
  void DrawShownCards(Seat seat) override;
  void HighlightWinningCards(Seat seat, const Rating& hand) override;
  void ClearBoard() override;
  Deal DealtOut(const Table& table, Deck deck) const override;
  Street lastStreet() const override { return Street::River; }

  // Now and then.
  void AskForBlinds();

 private:
  void PlayStreets(Deck& deck) override;
  // With the board to come, which is taken from the deck at once.
  void DealHoleCards(Deck& deck);
  PerSeat<Cards> HoleCardsFrom(Deck& deck) const;
  void DealFlop();
  void DealLaterCard();
  void BetPreflop();
  void OfferOption();
  void BetStreet(Street street);
  void FinishStreet();

  FlopStyle style_;
  Cards wholeBoard_;  // taken from the deck at once, and turned up street by street
};

}  // namespace krav
