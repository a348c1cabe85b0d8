// Clay chips, cards and banknotes.
#include "recipes.h"

namespace krav::foley {
namespace {

// Clay is hard and dead: a bright crack that is over at once.
Wave Clack(Dice& dice, double pitch) {
  return Ring({{2350, 0.006, 0.6}, {3900, 0.007}, {5600, 0.005, 0.8}, {7900, 0.003, 0.5}}, pitch)
      .Add(Burst(dice, 4500, 0.0015), 0, 1.2);
}

Wave FeltThud(Dice& dice) { return Burst(dice, 220, 0.014, 1.5); }

// A chip dropped on a stack bounces twice.
Wave Chip(Dice& dice, double pitch) {
  return Clack(dice, pitch)
      .Add(FeltThud(dice), 0, 0.5)
      .Add(Clack(dice, pitch * 1.03), 0.021, 0.4)
      .Add(Clack(dice, pitch * 0.98), 0.034, 0.15);
}

Wave SplashedChips(Dice& dice, int count) {
  constexpr double kSpread = 0.26;
  Wave chips = FeltThud(dice);
  for (int chip = 0; chip < count; ++chip) {
    const double late = (chip + dice.Between(0, 1)) / count;
    const double force = dice.Between(0.5, 1) * (1 - 0.7 * late);
    chips.Add(Chip(dice, dice.Between(0.82, 1.2)), kSpread * late * late, force);
  }
  return chips;
}

// A few cards off the thumbs. Twenty of these in a row make the riffle.
Wave Riffle(Dice& dice) {
  Wave riffle = Burst(dice, 1400, 0.012).Level(0.25);
  for (int card = 0; card < 3; ++card) {
    riffle.Add(Burst(dice, dice.Between(2200, 3800), 0.0022), card * 0.0085, 1 - card * 0.15);
  }
  return riffle;
}

Wave PaperSlide(Dice& dice, double seconds) {
  return Noise(dice, seconds)
      .BandPass(Through({{0, 1800}, {seconds, 4200}}), 1.2)
      .Shape(Through({{0, 0}, {seconds * 0.7, 1}, {seconds, 0}}));
}

Wave Cut(Dice& dice) {
  return PaperSlide(dice, 0.07)
      .Level(0.3)
      .Add(Burst(dice, 1300, 0.007), 0.06)
      .Add(FeltThud(dice), 0.06, 0.9);
}

// A bundle of notes, flicked and put down.
Wave Cash(Dice& dice) {
  Wave cash = PaperSlide(dice, 0.06).Level(0.6);
  for (const double at : {0.02, 0.034, 0.045}) cash.Add(Burst(dice, 4800, 0.003), at, 0.6);
  return cash.Add(Burst(dice, 800, 0.012), 0.055, 0.9);
}

Wave ClockTick(Dice& dice) {
  return Ring({{1150, 0.006, 0.7}, {2900, 0.005}, {4700, 0.003, 0.5}})
      .Add(Burst(dice, 3500, 0.001));
}

// A switch, going down and coming up.
Wave Click(Dice& dice) {
  const Wave snap = Ring({{900, 0.004, 0.7}, {2100, 0.003}}).Add(Burst(dice, 3000, 0.001));
  return Wave(snap).Add(snap, 0.022, 0.35);
}

Wave Beep() {
  return Tone(0.22, Steady(880), {1, 0, 0.15})
      .Shape(Through({{0, 0}, {0.01, 1}, {0.15, 0.8}, {0.22, 0}}));
}

// Two falling notes on a muted horn.
Wave DeadEnd() {
  const auto note = [](double seconds, double from, double to) {
    return Tone(seconds, Through({{0, from}, {seconds, to}}), {1, 0.9, 0.8, 0.7, 0.5, 0.4, 0.3})
        .BandPass(Through({{0, 400}, {0.12, 1100}, {seconds, 450}}), 2)
        .Shape(Through({{0, 0}, {0.03, 1}, {seconds - 0.08, 0.8}, {seconds, 0}}));
  };
  return note(0.3, 196, 194).Add(note(0.7, 185, 170), 0.33);
}

}  // namespace

Clips TableEffects() {
  Dice dice;
  return {
      {"chip0", Chip(dice, 0.92).Once().Level(0.24)},
      {"chip1", Chip(dice, 1.06).Once().Level(0.24)},
      {"chips0", SplashedChips(dice, 7).Once().Level(0.24)},
      {"chips1", SplashedChips(dice, 10).Once().Level(0.24)},
      {"chips2", SplashedChips(dice, 13).Once().Level(0.24)},
      {"shuffl1", Riffle(dice).Once().Level(0.2)},
      {"cut", Cut(dice).Once().Level(0.26)},
      {"cash", Cash(dice).Once().Level(0.18)},
      {"tick", ClockTick(dice).Once().Level(0.26)},
      {"click", Click(dice).Once().Level(0.2)},
      {"beep", Beep().Once().Level(0.12)},
      {"deadend", DeadEnd().Once().Level(0.22)},
  };
}

}  // namespace krav::foley
