// A hand of Omaha, which is dealt and bet like hold'em but with four hole cards.
#pragma once

#include "tables/engine/ring_flop_game.h"

namespace krav::omaha {

class OmahaGame : public RingFlopGame {
 public:
  explicit OmahaGame(Services& services);

 private:
  Rating BestHandOf(const Cards& seatCards, const Cards& board) const override;
  std::string NameHand(HandValue value) const override;
  void HighlightWinningCards(Seat seat, const Rating& hand) override;
};

}  // namespace krav::omaha
