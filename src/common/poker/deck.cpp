/*
 * Lays out a deck in number order, disturbs it by 101 random swaps and one cut, and deals several
 * cards by dealing single ones in turn.
 */
#include "common/poker/deck.h"

#include <utility>

namespace krav {
namespace {

constexpr int kShuffleSteps = 101;
constexpr int kDeepestCut = 24;

}  // namespace

Deck::Deck() {
  for (int place = 0; place < kCardsInDeck; ++place) order_[place] = Card::Numbered(place + 1);
}

void Deck::ShuffleStep(Chance& chance) {
  const int first = chance.Below(kCardsInDeck);
  const int second = chance.Below(kCardsInDeck);
  std::swap(order_[first], order_[second]);
}

void Deck::Cut(int depth) {
  // Stopping short of place 51 keeps the bottom card still: at a depth of 24 the last swap is of
  // places 26 and 50.
  for (int place = 0; place + depth < kCardsInDeck - 1; ++place) {
    std::swap(order_[place], order_[place + depth]);
  }
}

Cards Deck::Deal(int count) {
  Cards cards(count);
  for (Card& card : cards) card = Deal();
  return cards;
}

Deck ShuffleDeck(Chance& chance) {
  Deck deck;
  for (int step = 0; step < kShuffleSteps; ++step) deck.ShuffleStep(chance);
  deck.Cut(chance.RandomInt(1, kDeepestCut));
  return deck;
}

}  // namespace krav
