// The deck, and how the dealers shuffle and cut it.
#pragma once

#include <array>

#include "common/poker/card.h"
#include "services/chance.h"

namespace krav {

class Deck {
 public:
  using Order = std::array<Card, kCardsInDeck>;

  // In the order of the cards' numbers.
  Deck();
  explicit Deck(const Order& order) : order_(order) {}

  // Exchanges the cards at two random places.
  void ShuffleStep(Chance& chance);
  // Brings the card at `depth` to the top. The bottom card stays where it is.
  void Cut(int depth);

  Card Deal() { return order_[dealPointer_++]; }
  Cards Deal(int count);
  void Burn() { ++dealPointer_; }

 private:
  Order order_;
  int dealPointer_ = 0;
};

// A fresh deck, shuffled and cut.
Deck ShuffleDeck(Chance& chance);

}  // namespace krav
