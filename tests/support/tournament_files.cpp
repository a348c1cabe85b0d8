/*
 * Prepares player 1's saved trip and tournaments, and stacks a deck by writing its cards in the
 * order they will be dealt.
 */
#include "support/tournament_files.h"

#include <algorithm>

#include "common/poker/deck.h"
#include "common/saves/trip.h"
#include "support/cards.h"

namespace krav {

TournamentFiles::TournamentFiles(const std::filesystem::path& parent) : sandbox_(parent) {
  WriteAdventureState(files(), {});
  WriteSavedBankroll(files(), kBankroll);
}

void TournamentFiles::SetSatellite(const TournamentState& state) {
  qualifr::WriteSatelliteState(files(), state);
  WriteSavedBankroll(files(), kBankroll);
}

void RigDeckFor(const Sandbox& sandbox, Seat winner) {
  const Cards aces = CardsOf("AS AH");
  const Cards boardWithBurns = CardsOf("KH AD AC KS KD 9H KC 4D");
  Cards deck = Deck().Deal(kCardsInDeck);
  // Taken out first, since they go back in below and no card may be there twice.
  std::erase_if(
      deck, [&](Card card) { return std::ranges::count(Joined(aces, boardWithBurns), card) > 0; });

  const TournamentState now = ReadTournamentState(sandbox.files());
  const auto before = std::count_if(now.stacks.begin(), now.stacks.begin() + winner - 1,
                                    [](Money stack) { return stack > 0; });
  // Each seat in play ahead of the winner takes two cards together: with two such seats, the aces
  // go in at places 4 and 5, counting from 0.
  deck.insert(deck.begin() + 2 * before, aces.begin(), aces.end());
  // The aces are in by now, so two cards for each player lead up to the board.
  deck.insert(deck.begin() + 2L * now.playersAtTable(), boardWithBurns.begin(),
              boardWithBurns.end());

  std::string lines;
  for (const Card card : deck) lines += card.code() + "\r\n";
  sandbox.Write("CARDSIN.TXT", lines);
}

}  // namespace krav
