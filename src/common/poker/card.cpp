/*
 * Finds a card by its code, joins lists of cards and gives every card a value that breaks ties of
 * rank by suit.
 */
#include "common/poker/card.h"

namespace krav {

std::optional<Card> Card::FromCode(std::string_view code) {
  for (int number = 1; number <= kCardsInDeck; ++number) {
    if (Numbered(number).code() == code) return Numbered(number);
  }
  return std::nullopt;
}

Cards Joined(Cards first, const Cards& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

int HighCardValue(Card card) {
  constexpr std::string_view kSuitsFromLowest = "CDHS";
  // Four values per rank leave room for the suit: the ten of diamonds is 10 * 4 + 1 = 41.
  return card.rank * 4 + static_cast<int>(kSuitsFromLowest.find(SuitLetter(card.suit)));
}

}  // namespace krav
