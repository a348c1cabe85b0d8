/*
 * Supplies the satellite's settings to the shared no-limit game: a table style that starts from
 * the tournament's, and playing habits made of numbers, flags and two functions. The functions
 * take the spot and a source of chance, so that the same hand is not always played alike.
 */
#include "tables/qualifr/house_style.h"

#include "tables/engine/no_limit/no_limit_game.h"

namespace krav::qualifr {
namespace {

using no_limit::PreflopSpot;

// Decides for pairs and for groups better than kWorstGroup; for the rest, the empty result says
// that no choice was made here.
std::optional<Decision> OpenHeadsUp(const PreflopSpot& spot, Chance& chance) {
  const Decision raise = spot.timesTheCall(4);
  if (spot.hand.isPair() || spot.hand.group < 5) return RaiseElseCall(chance.OneIn(2), raise);
  if (spot.hand.group < kWorstGroup) return RaiseElseCall(chance.OneIn(3), raise);
  return std::nullopt;
}

Decision BetPairOnOption(const PreflopSpot& spot, Chance& chance) {
  return BetElseCheck(chance.OneIn(2), spot.betBigBlinds(2));
}

}  // namespace

// Fields that are not set here keep their values from the tournament style, so a change there
// shows at this table too.
TableStyle SatelliteStyle() {
  using enum Chip;
  TableStyle style = TournamentTableStyle();
  style.voices = SatelliteVoices();
  style.chipKinds = SatelliteChips();
  // A chip clicks only if it is shown and lands on another, so the first of a pile is silent.
  style.betPile = {.tallest = 3,
                   .clicks = [](PiledChip chip) { return chip.shown && chip.below > 0; }};
  style.stackTokens = {{Satellite500, {240, 260}, 630},
                       {Satellite25, {240, 292}, 24},
                       {Satellite100, {285, 292}, 130}};
  style.bareStack = 30;
  style.buyInTokens = {
      {Satellite25, {300, 30}, 30}, {Satellite100, {345, 30}, 130}, {Satellite500, {390, 30}, 630}};
  return style;
}

no_limit::Habits SatelliteHabits() {
  return {.openHeadsUp = OpenHeadsUp,
          .betPairOnOption = BetPairOnOption,
          .allInWithPairsAbove = 0,
          .playsBackAboveBigBlinds = 4,
          .buttonCallsSuitedKings = true,
          .middleSeatsRaiseHighPairs = true,
          .betsLightAbovePots = 2,
          .raisesLightAboveCalls = 10};
}

}  // namespace krav::qualifr
