/*
 * Fits the shared flop game to four hole cards. The constructor hands RingFlopGame the seat
 * layout, limit betting, Decide and the card spacing, and the overrides then supply what differs:
 * how a hand is rated, named and shown. The Rating tells which cards play, and the highlighting
 * reads that to redraw the winner's cards.
 */
#include "tables/omaha/omaha_game.h"

#include "tables/omaha/hands.h"
#include "tables/omaha/players.h"

namespace krav::omaha {
namespace {

// Those of hold'em, moved a little where four cards need the room.
constexpr PerSeat<SeatSpots> kSpots = {{{
    {{385, 0}, {550, 10}, {500, 25}, {445, 27}, {315, 20}},
    {{440, 25}, {553, 90}, {500, 100}, {445, 95}, {320, 65}},
    {{350, 30}, {550, 172}, {500, 180}, {445, 160}, {315, 100}},
    {{350, 40}, {475, 255}, {448, 213}, {455, 215}, {315, 100}, Point{405, 180}},
    {{330, 70}, {330, 255}, {255, 218}, {335, 215}, {250, 130}},
    {{150, 70}, {100, 255}, {155, 213}, {160, 215}, {160, 100}, Point{210, 185}},
    {{200, 70}, {10, 172}, {97, 180}, {150, 160}, {160, 100}},
    {{200, 25}, {5, 90}, {90, 100}, {140, 85}, {155, 65}},
    {{150, 0}, {10, 10}, {97, 25}, {155, 27}, {160, 20}},
}}};

// HighlightWinningCards reads shownGap as well, so a change here also moves the winner's redrawn
// cards.
constexpr FlopStyle kFlopStyle = {
    .holeCards = kHoleCards,
    .dealtGap = 10,
    .shownGap = 10,
    .cardAreaWidth = 85,
    .ticksBeforeFlop = 18,
    .ticksBeforeUnbetRound = 0,
    .ticksAfterFlopRound = 4,
    .ticksBeforeLaterCards = 18,
};

// This runs before the RingFlopGame base is built, so it can work only from its argument and not
// from the game.
GameRules OmahaRules(Money stakeUnit) {
  return {{.spots = kSpots, .tip = TipCustom{.potAbove = 5 * stakeUnit}},
          std::make_shared<LimitBetting>(),
          Decide};
}

}  // namespace

OmahaGame::OmahaGame(Services& services)
    : RingFlopGame(services, OmahaRules(services.state.stakeUnit), kFlopStyle) {}

Rating OmahaGame::BestHandOf(const Cards& seatCards, const Cards& board) const {
  return BestOmahaHand(seatCards, board);
}

// Only here is the lowest straight flush spelt with a small letter.
std::string OmahaGame::NameHand(HandValue value) const {
  return value == kSteelWheel ? "5 High St. flush" : HandName(value);
}

// The two hole cards that play are pushed towards the board.
void OmahaGame::HighlightWinningCards(Seat seat, const Rating& hand) {
  RingFlopGame::HighlightWinningCards(seat, hand);
  // Whatever stands in this seat's card area is wiped before all four cards are drawn again, so no
  // card is left showing at its unshifted place.
  ClearToFelt(services_.screen, cardArea(seat));
  for (int place = 0; place < kHoleCards; ++place) {
    // The pick counts hole cards first, so places 0 to 3 are this seat's own. Place 2 lies 2 * 10
    // = 20 across, and is shifted only if it plays.
    const Point shift = {place * kFlopStyle.shownGap, hand.uses(place) ? -kHighlightShift : 0};
    view_.cards().DrawCardFace(seatCards_[seat][place], view_.spots(seat).cards + shift);
  }
}

}  // namespace krav::omaha
