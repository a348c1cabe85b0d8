// What the interludes show over the table that the championship has left on the screen.
//
// An interlude works out and saves its result before it shows any of it, so that closing the window
// half way neither skips it nor lets it happen twice.
#pragma once

#include "common/speech/matchers.h"
#include "common/table/card_art.h"
#include "common/tournament/seat_draws.h"

namespace krav {

// A plate over a seat's cards, for a second.
void ShowSeatPlate(Services& services, Seat seat, Point cardSpot, std::string_view text);

// The human's new place, until a click.
void ShowNewSeat(Services& services, int tableNumber);

constexpr PerSeat<Point> kDrawSpots = {{{{550, 10},
                                         {553, 90},
                                         {550, 172},
                                         {475, 255},
                                         {330, 255},
                                         {100, 255},
                                         {10, 172},
                                         {5, 90},
                                         {10, 10}}}};

// A dealer who deals for the high card.
class HighCardScene {
 public:
  HighCardScene(Services& services, std::string dealerName, Matchers matchers,
                const PerSeat<Point>& cardSpots = kDrawSpots);

  void AnnouncerSays(std::vector<std::string> lines) const;
  void DealerSays(std::vector<std::string> lines, int mouthMoves) const;
  void ShowShuffleAndCut() const { cards_.ShowShuffleAndCut(); }
  // Nothing beats the ace of spades, so the dealing stops there.
  void ShowDeal(const HighCardDraw& draw) const;
  void ShowPlate(Seat seat, std::string_view text) const;

  // The whole of a draw, from the dealer's call to the plate at the winner's seat.
  void ShowDraw(const std::string& call, const HighCardDraw& draw) const;

 private:
  Services& services_;
  std::string dealerName_;
  Matchers matchers_;
  PerSeat<Point> cardSpots_;
  CardArt cards_;
};

// The announcer asks for a player from this table, and the cards say who.
void ShowDrawForMove(Services& services, const std::string& dealerName, const HighCardDraw& draw);

}  // namespace krav
