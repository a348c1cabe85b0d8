// A playing card.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace krav {

enum class Suit : std::uint8_t { Diamonds, Clubs, Hearts, Spades };

// The other ranks are their own numbers.
constexpr int kTen = 10;
constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;
constexpr int kAce = 14;

constexpr int kCardsInSuit = 13;
constexpr int kCardsInDeck = 52;
constexpr int kHandSize = 5;
constexpr int kFlopSize = 3;

// "2" to "9", "T", "J", "Q", "K" or "A".
constexpr char RankLetter(int rank) { return "23456789TJQKA"[rank - 2]; }
constexpr char SuitLetter(Suit suit) { return "DCHS"[static_cast<int>(suit)]; }

struct Card {
  int rank = 2;
  Suit suit = Suit::Diamonds;

  // Numbers run from 1 to 52, from the deuce to the ace in each suit.
  static constexpr Card Numbered(int number) {
    return {(number - 1) % kCardsInSuit + 2, static_cast<Suit>((number - 1) / kCardsInSuit)};
  }
  constexpr int number() const { return kCardsInSuit * static_cast<int>(suit) + rank - 1; }

  // A code is the rank's letter and the suit's, such as "TD".
  static std::optional<Card> FromCode(std::string_view code);
  std::string code() const { return {RankLetter(rank), SuitLetter(suit)}; }

  friend constexpr bool operator==(Card, Card) = default;
};

using Cards = std::vector<Card>;

Cards Joined(Cards first, const Cards& second);

// By rank, and then spades, hearts, diamonds, clubs: no two cards have the same value.
int HighCardValue(Card card);

}  // namespace krav
