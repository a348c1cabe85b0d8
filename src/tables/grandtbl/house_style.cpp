/*
 * Builds the look of this event's table and the habits of its computer players on top of the
 * engine's general ones. The chip kinds follow from the big blind, and the tokens for the human's
 * stack are worked out from those kinds, so the kinds must be set first.
 */
#include "tables/grandtbl/house_style.h"

#include "tables/engine/no_limit/no_limit_game.h"

namespace krav::grandtbl {
namespace {

using no_limit::PreflopSpot;

// A kind of chip shows in the human's stack once there is more than one each of it and all smaller.
std::vector<ChipToken> StackTokens(const Chips& kinds) {
  // There are four places, so no more than four kinds can be shown, and they must come smallest
  // first.
  constexpr Point kPlaces[] = {{240, 292}, {285, 292}, {285, 260}, {240, 260}};
  std::vector<ChipToken> tokens;
  Money oneOfEach = 0;
  // Kinds worth 100, 500 and 1,000 would give the thresholds 100, 600 and 1,600.
  for (const Chip chip : kinds) {
    oneOfEach += ValueOf(chip);
    tokens.push_back({chip, kPlaces[tokens.size()], oneOfEach});
  }
  --tokens.front().above;  // the very last chip shows too
  return tokens;
}

// Never folds. A pair raises half the time, to four times the call; other hands raise two times in
// three, and those of group 5 and up only to three times the call.
std::optional<Decision> OpenHeadsUp(const PreflopSpot& spot, Chance& chance) {
  if (spot.hand.isPair()) return RaiseElseCall(chance.OneIn(2), spot.timesTheCall(4));
  return RaiseElseCall(!chance.OneIn(3), spot.timesTheCall(spot.hand.group < 5 ? 4 : 3));
}

Decision BetPairOnOption(const PreflopSpot& spot, Chance& chance) {
  return spot.betBigBlinds(chance.OneIn(2) ? 4 : 2);
}

}  // namespace

TableStyle ChampionshipStyle(Money bigBlind) {
  TableStyle style = TournamentTableStyle();
  style.spots = kChampionshipSpots;
  style.voices = ChampionshipVoices();
  style.chipKinds = ChampionshipChips(bigBlind);
  style.betPile = {.tallest = 4, .clicks = [](PiledChip chip) { return chip.belowOfKind < 3; }};
  style.stackTokens = StackTokens(style.chipKinds);
  style.newDealersCard = {290, 40};
  return style;
}

no_limit::Habits ChampionshipHabits() {
  return {.openHeadsUp = OpenHeadsUp,
          .betPairOnOption = BetPairOnOption,
          .allInWithPairsAbove = 7,
          .playsBackAboveBigBlinds = 10,
          .betsLightAbovePots = 4,
          .raisesLightAboveCalls = 20};
}

}  // namespace krav::grandtbl
