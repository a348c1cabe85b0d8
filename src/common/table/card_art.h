// Cards on the table screen: faces, backs, a card in flight, and the dealer's shuffle.
#pragma once

#include "common/poker/card.h"
#include "services/services.h"

namespace krav {

// The card archive alone, for those who show cards but deal none.
class CardFaces {
 public:
  explicit CardFaces(Services& services);

  void DrawCardFace(Card card, Point at) const;

 protected:
  Services& services_;
  ImageArchive cards_;
};

class CardArt : public CardFaces {
 public:
  // Takes one of the two decks at random.
  explicit CardArt(Services& services);

  // To the deck with the other back.
  void ChangeDecks() { LoadCardBack(1 - deckBackDesign_); }

  void DrawCardBack(Point at) const;
  // A card seen from its edge, as it slides over the felt.
  void DrawCardSide(Point at) const;
  Rect CardSideArea(Point at) const { return Rect::At(at, side_.size()); }
  void ShowCardInFlight(Point at) const;
  void ShowShuffleAndCut() const;

 private:
  void LoadCardBack(int design);

  ImageArchive sides_;
  int deckBackDesign_ = 0;
  Picture back_;
  Picture side_;
};

}  // namespace krav
