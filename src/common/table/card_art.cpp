/*
 * Draws cards from two picture archives, one for faces and backs, the other for edges and the cut
 * card. The back and the edge of the current deck are loaded together and kept until the deck
 * changes, while a face is loaded whenever it is drawn. The animations draw straight onto the
 * table, pause, and then bring the felt back.
 */
#include "common/table/card_art.h"

#include "common/effects/effects.h"
#include "common/table/felt.h"

namespace krav {
namespace {

// By back design.
constexpr int kBackRecords[] = {53, 54};
// By the same design as the backs, so both tables must keep the same order.
constexpr int kSideRecords[] = {2, 1};
constexpr int kCutCardRecord = 4;

constexpr Size kFlightSize = {81, 42};
// Long enough for the window to show it once.
constexpr Duration kFlightTime = std::chrono::milliseconds(20);

constexpr Point kWholeDeck = {320, 10};
constexpr Point kHalfDecks[] = {{310, 10}, {360, 10}};
constexpr Rect kRiffleArea = {310, 10, 450, 65};
constexpr Rect kCutArea = {240, 80, 321, 121};
constexpr int kRiffleSteps = 20;
constexpr int kRiffleDelay = 500;

}  // namespace

CardFaces::CardFaces(Services& services)
    : services_(services),
      cards_(services.files, "cards", {"Error opening card file", "Error getting card from file"}) {
}

void CardFaces::DrawCardFace(Card card, Point at) const {
  services_.screen.DrawSprite(cards_.Load(card.number()), at);
}

CardArt::CardArt(Services& services)
    : CardFaces(services),
      sides_(services.files, "cardside",
             {"Error getting card side from file", "Error getting card side from file"}) {
  // 0 or 1, the two designs that the record tables hold.
  LoadCardBack(services.chance.Below(2));
}

void CardArt::LoadCardBack(int design) {
  deckBackDesign_ = design;
  back_ = cards_.Load(kBackRecords[design]);
  side_ = sides_.Load(kSideRecords[design]);
}

void CardArt::DrawCardBack(Point at) const { services_.screen.DrawSprite(back_, at); }

void CardArt::DrawCardSide(Point at) const { services_.screen.DrawSprite(side_, at); }

void CardArt::ShowCardInFlight(Point at) const {
  // Has to be taken before the card is drawn, since it keeps what the card is about to cover.
  const KeptArea felt(services_.screen, Rect::At(at, kFlightSize));
  DrawCardSide(at);
  services_.clock.Pause(kFlightTime);
}

void CardArt::ShowShuffleAndCut() const {
  Screen& screen = services_.screen;
  Clock& clock = services_.clock;

  screen.DrawSprite(sides_.Load(kCutCardRecord), kCutArea.topLeft());
  DrawCardSide(kWholeDeck);
  clock.PauseTicks(6);
  for (const Point half : kHalfDecks) DrawCardSide(half);
  for (int step = 0; step < kRiffleSteps; ++step) {
    PlayShuffleSound(services_);
    // Even steps redraw the left half and odd ones the right, ten times each, so that where they
    // overlap the top one keeps changing.
    DrawCardSide(kHalfDecks[step % 2]);
    clock.DelayLoop(kRiffleDelay);
  }
  clock.PauseTicks(6);
  // Both halves must go first, or the right one would still show beside the whole deck.
  ClearToFelt(screen, kRiffleArea);
  DrawCardSide(kWholeDeck);
  clock.PauseTicks(12);

  PlayCutSound(services_);
  // The deck appears on the cut card while it still lies in its old place; clearing that place
  // next completes the move.
  DrawCardSide(kCutArea.topLeft());
  clock.PauseTicks(4);
  ClearToFelt(screen, kRiffleArea);
  PlayCutSound(services_);
  clock.PauseTicks(4);
  ClearToFelt(screen, kCutArea);
}

}  // namespace krav
