// Cards written out for a test: CardsOf("AS TD 2C").
#pragma once

#include <algorithm>
#include <array>

#include "common/poker/deck.h"

namespace krav {

inline Cards CardsOf(std::string_view codes) {
  Cards cards;
  for (std::size_t at = 0; at < codes.size(); at += 3) {
    cards.push_back(Card::FromCode(codes.substr(at, 2)).value());
  }
  return cards;
}

// These cards from the top down, and then all the others.
inline Deck StackedDeck(std::string_view codes) {
  Cards cards = CardsOf(codes);
  for (const Card card : Deck().Deal(kCardsInDeck)) {
    if (std::ranges::count(cards, card) == 0) cards.push_back(card);
  }
  Deck::Order order;
  std::ranges::copy_n(cards.begin(), kCardsInDeck, order.begin());
  return Deck(order);
}

// Calls `visit` with every way to fill the rest of a hand from the cards numbered `from` and up.
void ForEveryHand(const auto& visit, std::array<Card, kHandSize> hand = {}, int dealt = 0,
                  int from = 1) {
  if (dealt == kHandSize) return visit(hand);
  for (int number = from; number <= kCardsInDeck; ++number) {
    hand[dealt] = Card::Numbered(number);
    ForEveryHand(visit, hand, dealt + 1, number + 1);
  }
}

}  // namespace krav
