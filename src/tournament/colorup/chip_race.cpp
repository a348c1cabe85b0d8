#include "tournament/colorup/chip_race.h"

#include <numeric>

#include "common/poker/deck.h"

namespace krav::colorup {

Money ChipRace::prize() const {
  const Money raceTotal = std::accumulate(oddChips.begin(), oddChips.end(), Money{0});
  const Money big = ValueOf(bigChip());
  return (raceTotal + big / 2) / big * big;
}

ChipRace RunRace(const TournamentState& event, Chance& chance) {
  // The blinds have just risen: the chips on the table are those of the level before.
  ChipRace race = {.kinds = ChampionshipChips(event.bigBlind - 1)};
  Deck deck = ShuffleDeck(chance);
  for (const Seat seat : kAllSeats) {
    race.oddChips[seat] = event.stacks[seat] % ValueOf(race.bigChip());
    race.draw.cards[seat] = deck.Deal(static_cast<int>(race.putUpBy(seat).size()));
  }
  return race;
}

TournamentState AfterRace(TournamentState event, const ChipRace& race) {
  ++event.handsPlayed;
  const Seat raceWinner = race.draw.winner();
  if (raceWinner == kNoSeat) return event;

  // Before the final table the field is only an estimate, which an opponent's bad luck leaves be.
  const bool atFinalTable = event.playersLeft <= kMaxSeats;
  event.stacks[raceWinner] += race.prize();
  for (const Seat seat : kAllSeats) {
    event.stacks[seat] -= race.oddChips[seat];
    const bool racedOut = race.oddChips[seat] > 0 && event.stacks[seat] == 0;
    if (racedOut && (atFinalTable || seat == kHumanSeat)) {
      event.playersLeft = std::max(event.playersLeft - 1, 1);
    }
  }
  return event;
}

}  // namespace krav::colorup
