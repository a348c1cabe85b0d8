// A hand of seven-card stud: the antes, the bring-in, and five streets without a board.
#pragma once

#include "tables/engine/game.h"
#include "tables/stud/showing.h"

namespace krav::stud {

class StudGame : public Game {
 public:
  explicit StudGame(Services& services);

  void StartHand() override;

 private:
  void PlayStreets(Deck& deck) override;
  Deal DealtOut(const Table& table, Deck deck) const override;
  Street lastStreet() const override { return Street::Seventh; }
  // With the antes.
  Rake RakeDue(const Table& table) const override { return RakeOf(table); }
  void CollectAntes();
  void DealRound(Deck& deck, int place);
  void BetThirdStreet();
  void BringIn(Seat seat);
  Money AskBringIn(Money minimum);
  void BetLaterStreet(Street street);
  Seat HighBoardStarts();
  void FinishStreet();

  Action AskCheckOrBet() override;
  void AnnounceSidePot(Money amount) override;

  Rect cardArea(Seat seat) const override;
  void DrawHumansCards() override;
  void DrawShownCards(Seat seat) override;
  void HighlightWinningCards(Seat seat, const Rating& hand) override;
  void DrawSpread(Seat seat, const std::function<bool(int place)>& raised);
  Point dealtSpot(Seat seat, int place) const;
  Point spreadSpot(Seat seat, int place, bool raised) const;

  Showing showing_;
  // Once asked to check or bet, the human leaves the cards spread out and face up.
  bool humansCardsSpread_ = false;
};

}  // namespace krav::stud
