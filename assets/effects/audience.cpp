// The audience of the show.
#include <cmath>

#include "recipes.h"

namespace krav::foley {
namespace {

// One of the resonances of the mouth that make a vowel.
struct Formant {
  double hertz;
  double gain;
};

// One person's voice before the mouth shapes it: it swoops up in wonder, and sinks.
Wave Gasp(Dice& dice, double hertz, double seconds) {
  std::vector<double> buzz;
  for (int harmonic = 1; harmonic * hertz < 3200; ++harmonic) buzz.push_back(1.0 / harmonic);
  const Curve swoop =
      Through({{0, 0.85}, {seconds * dice.Between(0.25, 0.45), 1.2}, {seconds, 0.8}});
  const double waver = dice.Between(25, 40);
  const auto pitch = [&](double time) {
    return hertz * swoop(time) * (1 + 0.012 * std::sin(waver * time));
  };
  return Tone(seconds, pitch, buzz)
      .Add(Noise(dice, seconds), 0, 0.25)
      .Shape(Through({{0, 0}, {0.2, 1}, {seconds * 0.6, 0.8}, {seconds, 0}}));
}

Wave Crowd(Dice& dice, std::initializer_list<Formant> vowel) {
  Wave crowd(0);
  for (int person = 0; person < 24; ++person) {
    const bool woman = person % 2 == 0;
    const double hertz = woman ? dice.Between(200, 300) : dice.Between(105, 165);
    const Wave gasp = Gasp(dice, hertz, dice.Between(1.1, 1.5));
    const double mouth = dice.Between(0.95, 1.05) * (woman ? 1.14 : 1);
    const double at = dice.Between(0, 0.2);
    for (const Formant& formant : vowel) {
      crowd.Add(Wave(gasp).BandPass(formant.hertz * mouth, 6), at, formant.gain);
    }
  }
  return crowd.Room(0.7, 0.25);
}

// Every pair of hands has its own pitch and pace, and tires in its own time.
Wave Applause(Dice& dice) {
  Wave applause(0);
  for (int person = 0; person < 36; ++person) {
    const double hands = dice.Between(800, 2600);
    const double pace = dice.Between(0.19, 0.3);
    const double nearness = dice.Between(0.25, 1);
    const double tires = dice.Between(1.7, 3.1);
    double at = dice.Between(0, 0.4);
    while (at < tires) {
      applause.Add(Burst(dice, hands, 0.006, 1.8), at, nearness * (1 - 0.5 * at / tires));
      at += pace * dice.Between(0.9, 1.1);
    }
  }
  return applause.Room(0.6, 0.25);
}

}  // namespace

Clips AudienceEffects() {
  Dice dice;
  return {
      {"ooo", Crowd(dice, {{320, 1}, {800, 0.45}, {2300, 0.04}}).Once().Level(0.32)},
      {"ahh", Crowd(dice, {{730, 1}, {1120, 0.7}, {2500, 0.25}}).Once().Level(0.32)},
      {"clap", Applause(dice).Once().Level(0.42)},
  };
}

}  // namespace krav::foley
