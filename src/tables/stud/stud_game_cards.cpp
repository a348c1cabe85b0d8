// Where a seat's seven cards lie.
#include "tables/stud/stud_game.h"

namespace krav::stud {
namespace {

// From the first card. The seats on the right of the table are dealt towards the left.
constexpr int kDealtOffsets[] = {0, 4, 12, 28, 44, 60, 76};

// Spread out to be read, they run from left to right at every seat.
constexpr int kSpreadGap = 16;
constexpr Rect kSpreadArea = {0, -kHighlightShift, 151, 65};
constexpr Point kRightHandShift = {-95, 0};

}  // namespace

Rect StudGame::cardArea(Seat seat) const { return kSpreadArea + spreadSpot(seat, 0, false); }

Point StudGame::dealtSpot(Seat seat, int place) const {
  if (seat == table_.humanSeat && humansCardsSpread_) {
    return spreadSpot(seat, place, IsDealtUp(place));
  }
  const int direction = seat <= view_.style().lastRightHandSeat ? -1 : 1;
  return view_.spots(seat).cards + Point{direction * kDealtOffsets[place], 0};
}

Point StudGame::spreadSpot(Seat seat, int place, bool raised) const {
  const Point shift = seat <= view_.style().lastRightHandSeat ? kRightHandShift : Point{};
  return view_.spots(seat).cards + shift + Point{place * kSpreadGap, raised ? -kHighlightShift : 0};
}

void StudGame::DrawSpread(Seat seat, const std::function<bool(int place)>& raised) {
  ClearToFelt(services_.screen, cardArea(seat));
  for (int place = 0; place < std::ssize(seatCards_[seat]); ++place) {
    view_.cards().DrawCardFace(seatCards_[seat][place], spreadSpot(seat, place, raised(place)));
  }
}

void StudGame::DrawHumansCards() { DrawSpread(table_.humanSeat, IsDealtUp); }

void StudGame::DrawShownCards(Seat seat) {
  DrawSpread(seat, [](int /*place*/) { return false; });
}

void StudGame::HighlightWinningCards(Seat seat, const Rating& hand) {
  DrawSpread(seat, [&](int place) { return hand.uses(place); });
}

}  // namespace krav::stud
